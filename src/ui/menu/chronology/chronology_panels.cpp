/*
 * Shows one ambition of a hero and lets the player claim its finished stages.
 * ChronologyAmbitionPanel::Setup turns the hero's experience into a StageProgress per stage and
 * hands it to the stage panels, which tell their socket and details panels what to reveal. A claim
 * travels the other way, from the button through UnlockClickedEvent to Claim, which upgrades the
 * mind and saves; the mind's CurrentAmbitionChangedEvent refreshes the title, the reward or the
 * newly current stage. The panels keep plain pointers to the ambition and its stages, so those
 * objects must stay alive while the panels use them.
 */
#include "ui/menu/chronology/chronology_panels.h"

#include "engine/render/material.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/widgets/notification_circle_view.h"

namespace dravelund {
namespace {

// The two text fades add up to 1.25 seconds, the length of the art fade, so a stage whose text and
// art are revealed together finishes both at about the same time.
constexpr float TextFadeOutSeconds = 0.25f;
constexpr float TextFadeInSeconds = 1;
constexpr float ArtFadeInSeconds = 1.25f;
const std::string HiddenText = "...";

} // namespace

// With an offset of 100, requirements of 50, 80 and 120 and an experience of 190, stage 1 starts
// at 150, requires 230 and stands at 40 / 80 = 0.5. Stage 0 gives 1.8 and stage 2 about -0.33. A
// stage's own requirement is the divisor, so it must be above zero.
StageProgress StageProgress::Of(const Ambition& ambition, int stageIdx, float experience) {
    StageProgress progress{.Start = ambition.FlatExperienceOffset};
    for (int idx = 0; idx < stageIdx; ++idx)
        progress.Start += ambition.GetStage(idx).ExperienceRequirement();
    const float own = ambition.GetStage(stageIdx).ExperienceRequirement();
    progress.Requirement = progress.Start + own;
    progress.Normalized = (experience - progress.Start) / own;
    return progress;
}

void ChronologyAmbitionTitlePanel::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("currentColor", _currentColor);
    fields("completedColor", _completedColor);
    fields("lockedColor", _lockedColor);
}

void ChronologyAmbitionTitlePanel::Start() {
    _label->OnTextChangedEvent.Subscribe(this, [this] { UpdateLabel(); });
}

void ChronologyAmbitionTitlePanel::OnDestroy() {
    if (_label) _label->OnTextChangedEvent.Unsubscribe(this);
}

void ChronologyAmbitionTitlePanel::Setup(const Ambition& ambition) {
    _ambition = &ambition;
    UpdateLabel();
}

void ChronologyAmbitionTitlePanel::UpdateLabel() const {
    // The text event can arrive before Setup has given an ambition.
    if (!_ambition) return;
    const bool locked = _ambition->Status == AmbitionStatusEnum::Locked;
    const std::string title = locked ? "???" : _ambition->Data->Title().GetString();
    Label& label = _label->Text();
    label.SetText(Format("{0}. {1}", _ambition->Idx + 1, title));
    label.SetColor(_ambition->Status == AmbitionStatusEnum::Unlocked ? _completedColor
                   : locked                                          ? _lockedColor
                                                                     : _currentColor);
}

void ChronologyAmbitionRewardPanel::Describe(Fields& fields) {
    fields("rewardTitleLabel", _rewardTitleLabel).Required();
    fields("rewardDescriptionLabel", _rewardDescriptionLabel).Required();
    fields("allHeroesView", _allHeroesView).Required();
    fields("powerChangeLabel", _powerChangeLabel).Required();
    fields("borderImage", _borderImage).Required();
    fields("borderDefaultSprite", _borderDefaultSprite);
    fields("borderUnlockedSprite", _borderUnlockedSprite);
    fields("rewardIcon", _rewardIcon).Required();
    fields("rewardIconBorderImage", _rewardIconBorderImage).Required();
    fields("rewardBorderDefaultSprite", _rewardBorderDefaultSprite);
    fields("rewardBorderUnlockedSprite", _rewardBorderUnlockedSprite);
}

void ChronologyAmbitionRewardPanel::Inject(Container& services) {
    services.Inject(_thoughtsGenerationSettings);
}

void ChronologyAmbitionRewardPanel::Start() {
    // The bonus comes from the settings and not from the ambition, so it is written once here and
    // Setup leaves it alone. The settings must be injected before this runs.
    _powerChangeLabel->SetText(Format("+{0}", _thoughtsGenerationSettings->PowerPerReachedAmbitionStage()));
}

// Safe to repeat for the same ambition: OnCurrentAmbitionChanged calls it again with true to swap
// both borders once the ambition is unlocked.
void ChronologyAmbitionRewardPanel::Setup(const AmbitionSo& ambition, bool isUnlocked) {
    _borderImage->SetSprite(isUnlocked ? _borderUnlockedSprite : _borderDefaultSprite);
    _rewardIconBorderImage->SetSprite(isUnlocked ? _rewardBorderUnlockedSprite : _rewardBorderDefaultSprite);
    _rewardIcon->SetSprite(ambition.Reward().Icon());
    _rewardTitleLabel->SetLocalizationKey(ambition.Reward().Title());
    _rewardDescriptionLabel->SetLocalizationKey(ambition.Reward().Description());
    _allHeroesView->SetActive(ambition.WorksOnAllHeroes());
}

void ChronologyAmbitionStageSocketPanel::Describe(Fields& fields) {
    fields("stageArt", _stageArt).Required();
    fields("socketImage", _socketImage).Required();
    fields("socketDefaultSprite", _socketDefaultSprite);
    fields("socketCompletedSprite", _socketCompletedSprite);
}

void ChronologyAmbitionStageSocketPanel::ShowDetails(bool value) {
    _stageArt->SetEnabled(value);
    // The exchange returns the old flag, so only the first reveal goes on to the fade. Hiding does
    // not reset the flag, and a later reveal just enables the image again.
    if (!value || std::exchange(_didAppear, true)) return;
    // An object that is inactive in the hierarchy skips the fade and gets its final colour at
    // once.
    if (GetObject().ActiveInHierarchy())
        StartRoutine(FadeIn());
    else
        _stageArt->SetColor(Color::White);
}

Routine ChronologyAmbitionStageSocketPanel::FadeIn() {
    // Colour and alpha rise together, from transparent black to opaque white; halfway through all
    // four channels are 0.5. The lambda holds its own reference to the image instead of reaching
    // through the panel.
    co_await TweenExtensions::Progress(ArtFadeInSeconds, [art = _stageArt](float p) {
        const float c = Clamp01(p);
        art->SetColor({c, c, c, c});
    });
}

void ChronologyAmbitionStageSocketPanel::DisplayUnlockedView(bool isUnlocked) const {
    _socketImage->SetSprite(isUnlocked ? _socketCompletedSprite : _socketDefaultSprite);
}

void ChronologyAmbitionStageDetailsPanel::Describe(Fields& fields) {
    fields("stageDescriptionLabel", _stageDescriptionLabel).Required();
    fields("ambitionDescriptionDefaultColor", _ambitionDescriptionDefaultColor);
    fields("ambitionDescriptionLockedColor", _ambitionDescriptionLockedColor);
    fields("descriptionBorderImage", _descriptionBorderImage).Required();
    fields("descriptionDefaultSprite", _descriptionDefaultSprite);
    fields("descriptionCompletedSprite", _descriptionCompletedSprite);
}

void ChronologyAmbitionStageDetailsPanel::UpdateLabel(const AmbitionStage& stage, bool hideInfo) {
    if (hideInfo) {
        _stageDescriptionLabel->SetColor(_ambitionDescriptionLockedColor);
        _stageDescriptionLabel->SetText(HiddenText);
        return;
    }
    // Setup runs again on every refresh, and this keeps a title that has already been revealed
    // from fading in anew each time.
    if (std::exchange(_didAppear, true)) return;
    Appear(stage.TitleKey().GetString());
}

void ChronologyAmbitionStageDetailsPanel::Appear(std::string text) {
    if (GetObject().ActiveInHierarchy()) {
        // The text is moved into the routine, which takes it by value because it goes on running
        // after this call has returned.
        StartRoutine(FadeInText(std::move(text)));
        return;
    }
    _stageDescriptionLabel->SetColor(_ambitionDescriptionDefaultColor);
    _stageDescriptionLabel->SetText(text);
}

Routine ChronologyAmbitionStageDetailsPanel::FadeInText(std::string text) {
    const Ref<Label> label = _stageDescriptionLabel;
    co_await TweenExtensions::Color(label, label->GetColor(), Color{0, 0, 0, 0}, TextFadeOutSeconds);
    // The text is swapped while the label is fully transparent, so the player never sees "..."
    // jump to the title.
    label->SetText(text);
    co_await TweenExtensions::Color(label, label->GetColor(), _ambitionDescriptionDefaultColor, TextFadeInSeconds);
}

void ChronologyAmbitionStageDetailsPanel::DisplayUnlockedView(bool isUnlocked) const {
    _descriptionBorderImage->SetSprite(isUnlocked ? _descriptionCompletedSprite : _descriptionDefaultSprite);
}

void ChronologyAmbitionStagePanel::Describe(Fields& fields) {
    fields("experienceFillImage", _experienceFillImage).Required();
    fields("socketPanel", _socketPanel).Required();
    fields("detailsPanel", _detailsPanel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("experienceLabel", _experienceLabel).Required();
    fields("experienceLabelFormat", _experienceLabelFormat);
    fields("godRays", _godRays).Required();
    fields("notificationCircle", _notificationCircle).Required();
    fields("upgradeButton", _upgradeButton).Required();
    fields("upgradeRewardLabel", _upgradeRewardLabel).Required();
}

void ChronologyAmbitionStagePanel::Awake() {
    // The stage panel only reports the press and names itself; the ambition panel that owns it
    // decides whether the claim holds.
    _upgradeButton->OnClick.Subscribe(this, [this] { UnlockClickedEvent.Raise(*this); });
}

void ChronologyAmbitionStagePanel::Setup(const Ambition& ambition, const AmbitionStage& stage, float experience,
                                         float requirement, float experienceNormalized) {
    // These three fields come first because StageIdx, IsClaimable and ShouldDisplayStageInfo, used
    // below, all read them.
    _ambition = &ambition;
    _stage = &stage;
    _expNormalized = experienceNormalized;
    _socketPanel->Setup(stage);
    _socketPanel->ShowDetails(ShouldDisplayStageInfo());
    UpdateDescriptionLabel();

    _experienceFillImage->OwnMaterial().SetFloat(Fill, _expNormalized);
    // A stage not yet begun has a value of 0 or less, so its bar is switched off instead of drawn
    // with a negative fill.
    _experienceFillImage->SetEnabled(_expNormalized > 0);

    // In an unlocked ambition every stage counts as claimed; otherwise only those before the
    // current one do. With CurrentStageIdx at 1, stage 0 is shown as unlocked and stages 1 and 2
    // are not.
    const bool unlocked = ambition.Status == AmbitionStatusEnum::Unlocked || StageIdx() < ambition.CurrentStageIdx;
    DisplayUnlockedView(unlocked);
    const bool claimable = IsClaimable();
    ShowUpgradeView(claimable);
    _experienceLabel->GetObject().SetActive(!unlocked && !claimable);
    // The stage being worked on shows progress against its cumulative requirement, such as 190 of
    // 230; other stages show the requirement alone.
    _experienceLabel->SetText(IsCurrent() && ambition.Status == AmbitionStatusEnum::Current
                                  ? _experienceLabelFormat.GetString(experience, requirement)
                                  : LocalizationKey("menu.experience").GetString(requirement));
}

bool ChronologyAmbitionStagePanel::IsClaimable() const {
    // Enough experience is not sufficient, as stages are claimed in order. With stage 0 unclaimed
    // and stage 1 already at 1.125, only stage 0 can be claimed. The value dates from the last
    // Setup, so a change in experience counts only after another Setup.
    return _expNormalized >= 1 && _ambition->Status == AmbitionStatusEnum::Current && IsCurrent();
}

bool ChronologyAmbitionStagePanel::ShouldDisplayStageInfo() const {
    // Experience past the end of the stage reveals it whatever the status. At exactly 1 the status
    // decides.
    if (_expNormalized > 1) return true;
    switch (_ambition->Status) {
    case AmbitionStatusEnum::Locked: return false;
    case AmbitionStatusEnum::Unlocked: return true;
    case AmbitionStatusEnum::Current: return StageIdx() <= _ambition->CurrentStageIdx;
    }
    return false;
}

void ChronologyAmbitionStagePanel::UpdateDescriptionLabel() const {
    _detailsPanel->UpdateLabel(*_stage, !ShouldDisplayStageInfo());
}

void ChronologyAmbitionStagePanel::ShowUpgradeView(bool value) const {
    _godRays->SetActive(value);
    _upgradeButton->GetObject().SetActive(value);
    // Hiding leaves the reward label as it is, since the label is written again on the next show.
    if (!value) return _notificationCircle->Hide();
    _notificationCircle->Show();
    // A reward of another kind gives no currency here, and the label is then emptied so that it
    // keeps no earlier amount.
    const auto currency = _stage->Reward().As<CurrencyAmbitionStageReward>();
    _upgradeRewardLabel->SetText(
        currency ? "+" + _currencyToStringSo->GenerateString(currency->Currency(), float(currency->Amount())) : "");
}

void ChronologyAmbitionStagePanel::SetCurrentView() const {
    _socketPanel->ShowDetails(true);
    UpdateDescriptionLabel();
    // The experience may already cover the stage that has just become current, in which case its
    // claim button appears straight after the previous claim, without a new Setup.
    const bool claimable = IsClaimable();
    ShowUpgradeView(claimable);
    if (claimable) _experienceLabel->GetObject().SetActive(false);
}

void ChronologyAmbitionStagePanel::DisplayUnlockedView(bool isUnlocked) const {
    _socketPanel->DisplayUnlockedView(isUnlocked);
    _detailsPanel->DisplayUnlockedView(isUnlocked);
}

void ChronologyAmbitionPanel::Describe(Fields& fields) {
    fields("titlePanel", _titlePanel).Required();
    fields("stages", _stages).Required();
    fields("ambitionRewardPanel", _ambitionRewardPanel).Required();
    fields("stageBridgeExperienceImages", _stageBridgeExperienceImages);
    fields.Check([this] { return ValidateStagesCount(); }, "an ambition has three stages");
}

void ChronologyAmbitionPanel::Inject(Container& services) {
    services.Inject(_storage);
}

void ChronologyAmbitionPanel::Start() {
    // The bridges are filled once and for good; from here on Setup only switches them on or off.
    for (const Ref<Image>& bridge : _stageBridgeExperienceImages)
        bridge->OwnMaterial().SetFloat(Fill, 1);
    for (const Ref<ChronologyAmbitionStagePanel>& stage : _stages)
        stage->UnlockClickedEvent.Subscribe(this, [this](ChronologyAmbitionStagePanel& panel) { Claim(panel); });
}

void ChronologyAmbitionPanel::OnDestroy() {
    // The mind can outlive this panel, which the screen destroys whenever it rebuilds its list, so
    // the subscription must not stay behind.
    if (_mind) _mind->Ambitions.CurrentAmbitionChangedEvent.Unsubscribe(this);
}

void ChronologyAmbitionPanel::Setup(HeroMind& mind, const dravelund::Ambition& ambition) {
    // Setup is also the refresh path. Comparing the minds keeps a repeat call from subscribing
    // twice, and a change of mind drops the old subscription first.
    if (_mind.Get() != &mind) {
        if (_mind) _mind->Ambitions.CurrentAmbitionChangedEvent.Unsubscribe(this);
        _mind = mind;
        mind.Ambitions.CurrentAmbitionChangedEvent.Subscribe(this, &ChronologyAmbitionPanel::OnCurrentAmbitionChanged);
    }
    _ambition = &ambition;
    _titlePanel->Setup(ambition);
    const float experience = mind.Ambitions.Experience();
    // The loop is bound by both counts, so neither the panel list nor the ambition's stages are
    // read past their end.
    for (int idx = 0; idx < int(_stages.size()) && idx < StagesPerAmbition; ++idx) {
        const StageProgress progress = StageProgress::Of(ambition, idx, experience);
        // There may be fewer bridges than stages: three stages have two gaps, so the last stage
        // has no bridge to light.
        if (idx < int(_stageBridgeExperienceImages.size()))
            _stageBridgeExperienceImages[idx]->SetEnabled(progress.Normalized >= 1);
        _stages[idx]->Setup(ambition, ambition.GetStage(idx), experience, progress.Requirement, progress.Normalized);
    }
    _ambitionRewardPanel->Setup(*ambition.Data, ambition.Status == AmbitionStatusEnum::Unlocked);
}

void ChronologyAmbitionPanel::HideUpgradePanel() const {
    for (const Ref<ChronologyAmbitionStagePanel>& stage : _stages)
        stage->ShowUpgradeView(false);
}

void ChronologyAmbitionPanel::Claim(ChronologyAmbitionStagePanel& stagePanel) const {
    const dravelund::Ambition* ambition = stagePanel.GetAmbition();
    // The rule that shows the claim also guards it: a stale press claims no later stage.
    if (!ambition || !_mind || !stagePanel.IsClaimable()) return;
    // Taken before the upgrade, because afterwards GetCurrentStage may name the next stage, and
    // the wrong reward would be paid.
    const AmbitionStage& claimed = ambition->GetCurrentStage();
    // A refused upgrade ends here, with no reward paid and nothing saved. The save comes after
    // both steps so that it holds the claimed stage together with its reward.
    if (!_mind->Ambitions.UpgradeAmbition(ambition)) return;
    if (claimed.Reward()) claimed.Reward()->GetReward();
    _storage->SaveAll();
    // These two calls touch only the claimed panel, so a claim button that the next stage has
    // meanwhile gained stays visible.
    stagePanel.ShowUpgradeView(false);
    stagePanel.DisplayUnlockedView(true);
}

void ChronologyAmbitionPanel::OnCurrentAmbitionChanged(const dravelund::Ambition& ambition) const {
    // The event belongs to the mind, so the panels of all its ambitions hear it; each answers only
    // for its own.
    if (&ambition != _ambition) return;
    _titlePanel->UpdateLabel();
    // An unlocked ambition has no next stage to present, so only its reward changes look.
    if (ambition.Status == AmbitionStatusEnum::Unlocked) return _ambitionRewardPanel->Setup(*ambition.Data, true);
    // Stages are matched by address, which works because Setup stored pointers into this same
    // ambition.
    for (const Ref<ChronologyAmbitionStagePanel>& stage : _stages)
        if (stage->Stage() == &ambition.GetCurrentStage()) stage->SetCurrentView();
}

} // namespace dravelund

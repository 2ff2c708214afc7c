/*
 * Builds the list of achievements, one row for each, and the menu button that marks waiting
 * rewards. StartSetup creates the rows and sizes their root; UpdateView orders them and has each
 * row redraw itself from the stored records. A row takes one of three looks, uncompleted,
 * claimable or completed, and only the claimable one leaves its button an action. That action runs
 * Claim, which pays, records, redraws the row, raises the event that the list passes on, and
 * reports to analytics. Services must be injected before StartSetup or UpdateView runs.
 */
#include "ui/menu/achievements/achievements_list.h"

#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/quest_events.h"
#include "core/utils/instantiator.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_groups.h"
#include "ledger/achievements/achievements_so.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/gameplay_reward_item.h"
#include "shell/storage/wallet/gameplay_reward_item_view.h"
#include "ui/menu/masks/masked_area_view.h"

#include <algorithm>

namespace dravelund {

void AchievementProgressView::Describe(Fields& fields) {
    fields("defaultColor", _defaultColor);
    fields("rewardedColor", _rewardedColor);
    fields("defaultProgressTextColor", _defaultProgressTextColor);
    fields("rewardedProgressTextColor", _rewardedProgressTextColor);
    fields("progressSliderValueImage", _progressSliderValueImage).Required();
    fields("progressText", _progressText).Required();
}

void AchievementProgressView::Setup(float progress, const std::string& progressText) const {
    _progressSliderValueImage->SetFillAmount(progress);
    _progressText->SetText(progressText);
    const bool reached = progress >= 1;
    _progressSliderValueImage->SetColor(reached ? _rewardedColor : _defaultColor);
    _progressText->SetColor(reached ? _rewardedProgressTextColor : _defaultProgressTextColor);
}

void AchievementDescriptionView::Describe(Fields& fields) {
    fields("completedColor", _completedColor);
    fields("uncompletedColor", _uncompletedColor);
    fields("rewardedColor", _rewardedColor);
    fields("descriptionText", _descriptionText).Required();
}

void AchievementRewardButton::Describe(Fields& fields) {
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("textDefaultColor", _textDefaultColor);
    fields("textRewardedColor", _textRewardedColor);
    fields("defaultSprite", _defaultSprite).Required();
    fields("rewardedSprite", _rewardedSprite).Required();
    fields("receivedKey", _receivedKey).Required();
    fields("text", _text).Required();
    fields("receivedText", _receivedText).Required();
    fields("buttonImage", _buttonImage).Required();
    fields("button", _button).Required();
}

// The button is subscribed once and looks _onClick up at each click, so Setup and SetReceived can
// swap the action without touching the subscription. With an empty _onClick a click does nothing.
void AchievementRewardButton::Awake() {
    _button->OnClick.Subscribe(this, [this] {
        if (_onClick) _onClick();
    });
}

// Also undoes SetReceived by bringing the usual label back, so a row can be set up again after
// showing as received.
void AchievementRewardButton::Setup(bool canCollect, std::function<void()> onButtonClick) {
    _onClick = canCollect ? std::move(onButtonClick) : nullptr;
    _button->SetInteractable(canCollect);
    _buttonImage->SetColor(_activeColor);
    _receivedText->GetObject().SetActive(false);
    _text->GetObject().SetActive(true);
    _buttonImage->SetSprite(canCollect ? _rewardedSprite : _defaultSprite);
    _text->SetColor(canCollect ? _textRewardedColor : _textDefaultColor);
}

// False changes nothing and does not bring the usual label back; Setup does that. True clears the
// action as well as the interactable flag, so a claimed reward has nothing left to run.
void AchievementRewardButton::SetReceived(bool isReceived) {
    if (!isReceived) return;
    _onClick = nullptr;
    _button->SetInteractable(false);
    _receivedText->GetObject().SetActive(true);
    _receivedText->SetText(_receivedKey.GetString());
    _receivedText->SetColor(_inactiveColor);
    _text->GetObject().SetActive(false);
    _buttonImage->SetSprite(_defaultSprite);
}

void AchievementRowParts::Describe(Fields& fields) {
    fields("achievementPartDescription", _achievementPartDescription).Required();
    fields("achievementProgressView", _achievementProgressView).Required();
    fields("gameplayRewardItemView", _gameplayRewardItemView).Required();
    fields("achievementRewardButton", _achievementRewardButton).Required();
    fields("achievementDescription", _achievementDescription).Required();
    fields("defaultBackground", _defaultBackground).Required();
    fields("rewardBackground", _rewardBackground).Required();
    fields("lockBackground", _lockBackground).Required();
}

// Looked up on first use and kept, so it works whichever method comes first. A row without the
// component throws here, with a message that names what it lacks.
AchievementRowParts& BaseAchievementView::Parts() const {
    if (!_parts) _parts = GetObject().GetComponent<AchievementRowParts>();
    if (!_parts) throw Error("An achievement row needs its AchievementRowParts");
    return *_parts;
}

float BaseAchievementView::Height() const {
    return RectTransform::Of(&GetObject())->Height();
}

// Claim checks for an empty service and then skips the report.
void BaseAchievementView::TakeAnalytics() {
    _analyticsService = AnalyticsService::Instance();
}

// Each of the three looks sets all three backgrounds and the progress view, so one can follow
// another in any order. The other two leave the button alone, because Show sets it up before it
// chooses between them.
void BaseAchievementView::ShowCompleted() const {
    Parts()._defaultBackground->SetActive(false);
    Parts()._rewardBackground->SetActive(false);
    Parts()._lockBackground->SetActive(true);
    Parts()._achievementProgressView->GetObject().SetActive(false);
    Parts()._achievementDescription->SetCompleted();
    Parts()._achievementRewardButton->SetReceived(true);
}

void BaseAchievementView::ShowReward() const {
    Parts()._defaultBackground->SetActive(false);
    Parts()._rewardBackground->SetActive(true);
    Parts()._lockBackground->SetActive(false);
    Parts()._achievementProgressView->GetObject().SetActive(true);
    Parts()._achievementDescription->SetRewarded();
}

void BaseAchievementView::ShowUncompleted() const {
    Parts()._defaultBackground->SetActive(true);
    Parts()._rewardBackground->SetActive(false);
    Parts()._lockBackground->SetActive(false);
    Parts()._achievementProgressView->GetObject().SetActive(true);
    Parts()._achievementDescription->SetUncompleted();
}

// The button needs no Setup here, as ShowCompleted marks it received. A null reward leaves the
// reward view as it was.
void BaseAchievementView::ShowFinished(const LocalizationKey& description, const GameplayRewardItem* reward,
                                       int progress) {
    Parts()._achievementPartDescription->SetLocalizationKey(description);
    Parts()._achievementProgressView->Setup(1, std::to_string(progress));
    if (reward) Parts()._gameplayRewardItemView->Setup(reward->Currency(), reward->Value());
    ShowCompleted();
}

// Progress 30 of 40 fills 0.75 and stays uncompleted; 45 of 40 gives 1.125 and reads 45/40, with
// the reward open to claim. A target of zero or less counts as reached, which also avoids dividing
// by zero.
void BaseAchievementView::Show(const Look& look) {
    // A count past its goal reads as it stands, over the goal, on a full bar.
    const float progress = look.Target > 0 ? static_cast<float>(look.Progress) / static_cast<float>(look.Target) : 1;
    Parts()._achievementPartDescription->SetLocalizationKey(look.Description);
    Parts()._achievementProgressView->Setup(progress, Format("{0}/{1}", look.Progress, look.Target));
    if (look.Reward) Parts()._gameplayRewardItemView->Setup(look.Reward->Currency(), look.Reward->Value());
    Parts()._achievementRewardButton->Setup(progress >= 1, look.Claim);
    if (progress >= 1)
        ShowReward();
    else
        ShowUncompleted();
}

// The record has to come before UpdateView, which reads it to choose the row's next look, and
// before the event, so that listeners find the reward already taken. A null reward pays nothing,
// but the claim is still recorded.
void BaseAchievementView::Claim(const GameplayRewardItem* reward, const std::function<void()>& record,
                                const std::function<void(IAnalyticsService&)>& report) {
    if (reward) GamePlayerRewardExtensions::Get(*reward);
    record();
    UpdateView();
    OnRewardReceivedEvent.Raise();
    if (_analyticsService) report(*_analyticsService);
}

// Asks for the active part anew on each call, so the UpdateView inside Claim shows whichever part
// is active once the claim is recorded, or the completed look when none is left to claim.
template <class Data>
void ThresholdAchievementView<Data>::UpdateView() {
    Data& achievement = Achievement();
    if (achievement.IsComplete(Records())) {
        const AchievementPartData& last = achievement.GetLastAchievementPart();
        return ShowFinished(last.Description(), last.Reward().Get(), ShownProgress());
    }
    // A part's key is also its goal: key 100 with 60 done shows 60/100 and a bar at 0.6.
    const int key = achievement.GetActiveAchievementPartKey(Records());
    const AchievementPartData* part = achievement.Parts.Find(key);
    if (!part) throw Error("Achievement {0} has no part {1}", achievement.Address(), key);
    const GameplayRewardItem* reward = part->Reward().Get();
    // The lambda holds the key that was shown, so the claim records the part the player saw, while
    // the records are fetched again at the click. The reward is held as a plain pointer and must
    // stay valid until then.
    Show({part->Description(), reward, ShownProgress(), key, [this, reward, key] {
              Claim(
                  reward, [this, key] { Achievement().SetRewardReceived(Records(), key); },
                  [this](IAnalyticsService& analytics) { Report(analytics); });
          }});
}

// Follows the same path as the threshold view for an achievement with one goal, which comes from
// Target and not from a part key, so SetRewardReceived needs no key.
template <class Data>
void SingleGoalAchievementView<Data>::UpdateView() {
    Data& achievement = Achievement();
    const GameplayRewardItem* reward = achievement.Reward().Get();
    const AchievementRecords records = Records();
    if (achievement.IsComplete(records))
        return ShowFinished(achievement.Description(), reward, achievement.Progress(records));
    Show({achievement.Description(), reward, achievement.Progress(records), Target(), [this, reward] {
              Claim(
                  reward, [this] { Achievement().SetRewardReceived(Records()); },
                  [this](IAnalyticsService& analytics) { Report(analytics); });
          }});
}

// The Report methods run last in Claim, after the reward has been paid and recorded. Rows bound to
// one enemy, hero or ability send its id along.
void KillAnyEnemyAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(KillAnyEnemyQuestClaimedRewardEvent());
}

void KillEnemyAchievementView::Describe(Fields& fields) {
    fields("enemyIconImage", _enemyIconImage).Required();
    fields("enemyIconAspect", _enemyIconAspect);
}

// Without an icon the image keeps the sprite it has, and the rest of the row is still updated.
void KillEnemyAchievementView::UpdateView() {
    if (const AssetRef<Sprite> icon = _killEnemyAchievementData->EnemyIcon()) {
        _enemyIconImage->SetSprite(icon);
        const SpriteShape& shape = icon->Shape();
        const Vec2 size = shape.TextureRect.Size();
        // Guards the divisions below. A 64 by 32 icon with its pivot at x 16 gets an aspect of 2
        // and a pivot of (0.25, 0.5), so it is placed by the sprite's own pivot sideways and by
        // its middle in height.
        if (size.x > 0 && size.y > 0) {
            if (_enemyIconAspect) _enemyIconAspect->SetAspectRatio(size.x / size.y);
            _enemyIconImage->GetRect().SetPivot({shape.Pivot.x / size.x, 0.5f});
        }
    }
    ThresholdAchievementView::UpdateView();
}

void KillEnemyAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(KillEnemyQuestClaimedRewardEvent(_killEnemyAchievementData->EnemyId()));
}

void KillBossAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(KillBossQuestClaimedRewardEvent(_killBossAchievement->EnemyId()));
}

void CompleteStageAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(CompleteStageQuestClaimedRewardEvent(_completeStageAchievementData->HeroId()));
}

void HeroLevelAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(HeroLevelQuestClaimedRewardEvent(_heroLevelAchievement->HeroId()));
}

void MetaUpgradeAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(MetaUpgradeQuestClaimedRewardEvent());
}

void KillAllEnemiesAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(KillAllEnemiesQuestClaimedRewardEvent());
}

void UpgradeAllAbilitiesAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(UpgradeAllAbilitiesQuestClaimedRewardEvent());
}

void AbilityLevelAchievementView::Report(IAnalyticsService& analytics) const {
    analytics.SendEvent(AbilityLevelClaimedRewardEvent(_abilityLevelAchievement->AbilityId()));
}

void AchievementsList::Describe(Fields& fields) {
    fields("heroLevelTemplate", _heroLevelTemplate).Required();
    fields("completeStageTemplate", _completeStageTemplate).Required();
    fields("killAnyEnemyTemplate", _killAnyEnemyTemplate).Required();
    fields("killEnemyTemplate", _killEnemyTemplate).Required();
    fields("killAllEnemiesTemplate", _killAllEnemiesTemplate).Required();
    fields("killBossTemplate", _killBossTemplate).Required();
    fields("abilityLevelTemplate", _abilityLevelTemplate).Required();
    fields("upgradeAllAbilitiesTemplate", _upgradeAllAbilitiesTemplate).Required();
    fields("metaUpgradeTemplate", _metaUpgradeTemplate).Required();
    fields("achievementsRoot", _achievementsRoot).Required();
    fields("layout", _layout).Required();
}

void AchievementsList::Inject(Container& services) {
    services.Inject(_instantiator, _storage);
}

// Row and Data must fit each other: Initialize is given the concrete achievement class, which is
// why CreateRow passes on the cast object. The row is switched on whatever state its template is
// in.
template <class Row, class Data>
Ref<BaseAchievementView> AchievementsList::Create(const Ref<Row>& rowTemplate, Data& achievement) const {
    const Ref<Row> row = _instantiator->Instantiate(rowTemplate, &*_achievementsRoot);
    row->GetObject().SetActive(true);
    row->Initialize(achievement, *_storage);
    return row;
}

// The first cast that succeeds decides, so a class must be tried before any class it derives from.
// A new kind of achievement needs a line here, as one that matches nothing throws out of
// StartSetup.
Ref<BaseAchievementView> AchievementsList::CreateRow(BaseAchievementData& achievement) const {
    // A boss is an enemy too, so it is asked about first.
    if (auto* a = dynamic_cast<HeroLevelAchievementData*>(&achievement)) return Create(_heroLevelTemplate, *a);
    if (auto* a = dynamic_cast<CompleteStageAchievementData*>(&achievement)) return Create(_completeStageTemplate, *a);
    if (auto* a = dynamic_cast<KillBossAchievementData*>(&achievement)) return Create(_killBossTemplate, *a);
    if (auto* a = dynamic_cast<KillAnyEnemyAchievementData*>(&achievement)) return Create(_killAnyEnemyTemplate, *a);
    if (auto* a = dynamic_cast<KillEnemyAchievementData*>(&achievement)) return Create(_killEnemyTemplate, *a);
    if (auto* a = dynamic_cast<KillAllEnemiesAchievementData*>(&achievement))
        return Create(_killAllEnemiesTemplate, *a);
    if (auto* a = dynamic_cast<AbilityLevelAchievementData*>(&achievement)) return Create(_abilityLevelTemplate, *a);
    if (auto* a = dynamic_cast<UpgradeAllAbilitiesAchievementData*>(&achievement))
        return Create(_upgradeAllAbilitiesTemplate, *a);
    if (auto* a = dynamic_cast<MetaUpgradeAchievementData*>(&achievement)) return Create(_metaUpgradeTemplate, *a);
    throw Error("No row for the achievement {0}", achievement.Address());
}

void AchievementsList::StartSetup(const std::vector<AssetRef<BaseAchievementData>>& achievementsData) {
    _achievementsData = achievementsData;
    _achievementViews.clear();
    float height = 0;
    for (const AssetRef<BaseAchievementData>& achievement : _achievementsData) {
        const Ref<BaseAchievementView> row = CreateRow(*achievement);
        row->OnRewardReceivedEvent.Subscribe(this, [this] { OnRewardReceivedEvent.Raise(); });
        _achievementViews.emplace_back(achievement, row);
        height += row->Height();
    }
    const int count = static_cast<int>(_achievementsData.size());
    // One gap fewer than there are rows: three rows of 100 with spacing 10 and padding 20 above
    // and below come to 300 + 20 + 40 = 360.
    height += _layout->Spacing() * static_cast<float>(count - 1) + _layout->Padding().Top + _layout->Padding().Bottom;
    _achievementsRoot->SetSizeDelta({_achievementsRoot->SizeDelta().x, height});
}

// Rows with a waiting reward go to the top and completed ones to the bottom, each group in the
// order of the data. With A, B, C and D, where B and D have rewards and A is complete, the steps
// give A B C D, then B D A C, then B D C A.
void AchievementsList::UpdateView() {
    const Vec2 position = _achievementsRoot->AnchoredPosition();
    _achievementsRoot->SetAnchoredPosition({position.x, 0});
    const int count = static_cast<int>(_achievementViews.size());
    // Undoes the order of an earlier call; without it rows would keep places they got for rewards
    // since claimed.
    for (int i = 0; i < count; ++i)
        _achievementViews[i].second->GetObject().SetSiblingIndex(i);
    const AchievementRecords records = AchievementRecordsOf(*_storage);
    int first = 0;
    for (const auto& [achievement, row] : _achievementViews)
        if (achievement->HasReward(records)) row->GetObject().SetSiblingIndex(first++);
    int last = count - 1;
    // Goes backwards from the end, so that the last completed row stays last. Going forwards would
    // reverse the completed rows.
    for (const auto& [achievement, row] : _achievementViews | std::views::reverse)
        if (achievement->IsComplete(records)) row->GetObject().SetSiblingIndex(last--);
    for (const auto& [achievement, row] : _achievementViews)
        row->UpdateView();
}

// The subscription captures this, so it must not outlive the list. A row may already be gone,
// hence the check.
void AchievementsList::OnDestroy() {
    for (const auto& [achievement, row] : _achievementViews)
        if (row) row->OnRewardReceivedEvent.Unsubscribe(this);
}

void AchivementsMainMenuButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("lockedView", _lockedView);
    fields("rewardsCountContainer", _rewardsCountContainer).Required();
    fields("achievements", _achievements).Required();
    fields("mask", _maskedAreaView);
}

void AchivementsMainMenuButton::Inject(Container& services) {
    services.Inject(_storage);
    // A hub without a tutorial has no masks to register with.
    if (services.CanResolve<MainMenuMasksContext>()) {
        services.Inject(_mainMenuMasksContext);
        _mainMenuMasksContext->AchievementMenuButtonMask = _maskedAreaView;
    }
}

void AchivementsMainMenuButton::Start() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClick.Raise(); });
}

// One waiting reward is enough to show the marker, and empty entries are passed over. The records
// are read once per call, so the marker follows a claim only when Setup is called again.
void AchivementsMainMenuButton::Setup() const {
    const AchievementRecords records = AchievementRecordsOf(*_storage);
    const bool waiting = std::ranges::any_of(_achievements->BaseAchievements(), [records](const auto& achievement) {
        return achievement && achievement->HasReward(records);
    });
    _rewardsCountContainer->SetActive(waiting);
}

} // namespace dravelund

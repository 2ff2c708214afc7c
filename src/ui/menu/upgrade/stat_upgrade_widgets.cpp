/*
 * Shows the soul's stats and their levels as a row of icons, a popup for one stat, a list of
 * bonuses and a separate level panel. Levels come from the save, or in fake mode from a
 * StatUpgradeLevelsProvider held by pointer. The controller joins icons and popup: a click opens
 * the popup, and ShowSelectionAnimation runs a highlight over the row, redraws the icon it stops
 * on, opens its popup and raises the finish event. That event can be raised within the call, so
 * subscribe first. No widget watches the levels; a change appears at the next Setup, Show, Update
 * or Open call.
 */
#include "ui/menu/upgrade/stat_upgrade_widgets.h"

#include "core/utils/easing.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "kit/audio/audio_manager.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/stats/stats_view.h"
#include "ui/menu/upgrade/roulette_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dravelund {
namespace {

// Seconds to grow or to shrink. The details pop-out of SoulLevelStatElementView uses it too, so a
// change here reaches both.
constexpr float PopupScaleDuration = 0.35f;
// Seconds at full size. A popup left alone is on screen for about 0.35 + 4 + 0.35 = 4.7 s.
constexpr float PopupShownFor = 4;

// Inserts `element` at a place from 1 on whose neighbours differ from it, trying `tries` places one after another.
void InsertApart(std::vector<int>& sequence, int element, int tries) {
    const int length = static_cast<int>(sequence.size());
    // Place 0 is never chosen, so the first element of the shuffle stays first. With zero or one
    // element the place is 1, which std::min below keeps within the sequence.
    int place = length <= 1 ? 1 : Random::Range(1, length);
    for (int attempt = 0; attempt < tries; ++attempt) {
        // place - 1 lies past the end only when the sequence is empty, and then there is nothing
        // to clash with.
        const bool beforeDiffers = place - 1 >= length || sequence[place - 1] != element;
        const bool afterDiffers = place >= length - 1 || sequence[place + 1] != element;
        if (beforeDiffers && afterDiffers) {
            sequence.insert(sequence.begin() + std::min(place, length), element);
            return;
        }
        // Goes on to the next place and wraps to 1 after length - 1: with four elements and a
        // start at 2, the places are 2, 3, 1, 2. When the tries run out the element is dropped and
        // the sequence stays as it was.
        place = place < length - 1 ? place + 1 : 1;
    }
}

} // namespace

std::vector<int> HighlightSequence(std::vector<int> candidates, int target, int additional) {
    // ShowSelectionAnimation leaves out stats at their highest level, so a stat that has just
    // reached it is missing here. Adding the target also means the sequence is never empty, which
    // back() relies on here and in Highlight.
    if (std::ranges::find(candidates, target) == candidates.end()) candidates.push_back(target);
    std::vector<int> sequence = candidates;
    Shuffle(sequence);
    // An extra that finds no place is left out, so `additional` is an upper bound. With candidates
    // {3} and target 3, an extra could only be another 3 beside the first, and the result stays
    // {3}.
    for (int i = 0; i < additional; ++i)
        InsertApart(sequence, SampleOne(candidates), static_cast<int>(candidates.size()));
    // The target may also stand earlier in the path; only the end is fixed. With target 0, {2, 0,
    // 1} becomes {2, 0, 1, 0}, while {2, 1, 0} stays as it is.
    if (sequence.back() != target) sequence.push_back(target);
    return sequence;
}

void UpgradeIcon::Describe(Fields& fields) {
    fields("statUpgradeData", _statUpgradeData).Required();
    fields("fake", _fake);
    fields("maxLevelLocalizationKey", _maxLevelLocalizationKey);
    fields("button", _button).Required();
    fields("commonBackground", _commonBackground).Required();
    fields("uncommonBackground", _uncommonBackground).Required();
    fields("rareBackground", _rareBackground).Required();
    fields("epicBackground", _epicBackground).Required();
    fields("iconImage", _iconImage).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("highlightImage", _highlightImage).Required();
    fields("levelZeroImage", _levelZeroImage).Required();
}

void UpgradeIcon::Inject(Container& services) {
    services.Inject(_storage);
    // A provider already given through SetLevelsProvider wins over the container's. If neither
    // exists the pointer stays null, and Level falls back to the save.
    if (_fake && !_statUpgradeLevelsProvider && services.CanResolve<StatUpgradeLevelsProvider>())
        _statUpgradeLevelsProvider = &services.Resolve<StatUpgradeLevelsProvider>();
}

void UpgradeIcon::Awake() {
    // Only a stat that has a level can be asked about, in either mode.
    _button->OnClick.Subscribe(this, [this] {
        if (SavedLevel() >= 1) OnClickEvent.Raise();
    });
}

// The provider is not owned, so it has to outlive the icon. Outside fake mode it is ignored even
// when one is set.
int UpgradeIcon::Level() const {
    if (_fake && _statUpgradeLevelsProvider)
        return _statUpgradeLevelsProvider->GetValueByEnum(_statUpgradeData->Type());
    return SavedLevel();
}

int UpgradeIcon::SavedLevel() const {
    return _statUpgradeData->GetCurrentLevel();
}

// Redraws the whole icon from the level at this moment. The rarity check comes last, so a stat
// without a background throws after its sprite and level are already drawn, and a controller going
// through its row stops there.
void UpgradeIcon::Setup() const {
    const StatUpgradeData& stat = *_statUpgradeData;
    _iconImage->SetSprite(stat.Icon());
    const int level = Level();
    _iconImage->GetObject().SetActive(level >= 1);
    _levelLabel->GetObject().SetActive(level >= 1);
    _levelZeroImage->SetActive(level < 1);
    // Below level 1 the label is hidden and its text left alone. With a maximum of 10, level 9
    // goes through "menu.level" and level 10 shows the text for the highest level instead of a
    // number.
    if (level >= 1)
        _levelLabel->SetText(level == stat.MaxLevel() ? _maxLevelLocalizationKey.GetString()
                                                      : LocalizationKey("menu.level").GetString(level));
    const auto show = [this](const Ref<GameObject>& shown) {
        for (const Ref<GameObject>& background :
             {_commonBackground, _uncommonBackground, _rareBackground, _epicBackground})
            background->SetActive(background == shown);
    };
    switch (stat.Rarity()) {
    case RarityEnum::Common: return show(_commonBackground);
    case RarityEnum::Uncommon: return show(_uncommonBackground);
    case RarityEnum::Rare: return show(_rareBackground);
    case RarityEnum::Epic: return show(_epicBackground);
    // Legendary has no background here and leaves the switch for the throw below, as a value
    // outside the enum would.
    case RarityEnum::Legendary: break;
    }
    throw Error("{0}: no background for the rarity {1}", stat.Name(), static_cast<int>(stat.Rarity()));
}

void StatUpgradePopup::Describe(Fields& fields) {
    fields("fake", _fake);
    fields("root", _root).Required();
    fields("iconImage", _iconImage).Required();
    fields("button", _button).Required();
    fields("nameLabel", _nameLabel).Required();
    fields("descriptionLabel", _descriptionLabel).Required();
    fields("changeLabel", _changeLabel).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("levelFormat", _levelFormat);
}

void StatUpgradePopup::Inject(Container& services) {
    services.Inject(_storage);
    if (_fake && !_statUpgradeLevelsProvider && services.CanResolve<StatUpgradeLevelsProvider>())
        _statUpgradeLevelsProvider = &services.Resolve<StatUpgradeLevelsProvider>();
}

void StatUpgradePopup::Awake() {
    _routine.emplace(this);
    _button->OnClick.Subscribe(this, [this] { Hide(); });
}

// Fills the labels first and opens the popup afterwards, so it never grows with the previous
// stat's text. Calling it while the popup is open replaces the contents and starts the growth
// again.
void StatUpgradePopup::Show(const StatUpgradeData& stat) {
    const bool fake = _fake && _statUpgradeLevelsProvider;
    const int level = fake ? _statUpgradeLevelsProvider->GetValueByEnum(stat.Type()) : stat.GetCurrentLevel();
    _iconImage->SetSprite(stat.Icon());
    _nameLabel->SetText(stat.Name());
    _descriptionLabel->SetText(stat.Description());
    _levelLabel->SetText(_levelFormat ? _levelFormat.GetString(level) : ToText(level));
    // In fake mode the level itself is passed as the worth: scratch level 3 gives 3, where the
    // save gives CurrentLevelValue.
    _changeLabel->SetText(StatsChangeStringGenerator::GetChange(
        fake ? static_cast<float>(level) : stat.CurrentLevelValue(), stat.Type()));
    // The animation needs an active object and the runner that Awake creates. Without them the
    // root is only switched on: its scale stays as it was, and no timer closes it.
    if (GetObject().ActiveInHierarchy() && _routine)
        _routine->Start(ShowRoutine());
    else
        _root->SetActive(true);
}

void StatUpgradePopup::Hide() {
    // The same condition as in Show. When nothing can be animated the root goes off at once, which
    // lets the controller's Setup call Hide at a time when the popup is not active.
    if (!GetObject().ActiveInHierarchy() || !_routine) return _root->SetActive(false);
    _routine->Start(HideRoutine());
}

Routine StatUpgradePopup::ShowRoutine() {
    _root->SetActive(true);
    Transform& root = _root->GetTransform();
    co_await TweenExtensions::Progress(PopupScaleDuration,
                                       [&root](float p) { root.SetLocalScale(EasingFunctions::DefaultEasing(p)); });
    co_await WaitForSeconds(PopupShownFor);
    // Has to stay the last step: Hide starts HideRoutine on the same _routine that is running this
    // one.
    Hide();
}

Routine StatUpgradePopup::HideRoutine() {
    Transform& root = _root->GetTransform();
    co_await TweenExtensions::ReverseProgress(
        PopupScaleDuration, [&root](float p) { root.SetLocalScale(EasingFunctions::DefaultEasing(p)); });
    // Only after the shrinking, which would otherwise not be seen.
    _root->SetActive(false);
}

void StatUpgradeController::Describe(Fields& fields) {
    fields("selectAnimationTick", _selectAnimationTick).Positive();
    fields("additionalElementsCount", _additionalElementsCount).AtLeast(0);
    fields("selectedDurationCurve", _selectedDurationCurve);
    fields("rotateAllIconsDuration", _rotateAllIconsDuration).AtLeast(0);
    fields("upgradeIcons", _upgradeIcons);
    fields("statUpgradePopup", _statUpgradePopup).Required();
    fields("root", _root).Required();
    fields("rouletteAudioClip", _rouletteAudioClip);
}

void StatUpgradeController::Awake() {
    for (const Ref<UpgradeIcon>& icon : _upgradeIcons)
        icon->OnClickEvent.Subscribe(this, [this, icon] { _statUpgradePopup->Show(icon->Stat()); });
}

void StatUpgradeController::Setup() const {
    _statUpgradePopup->Hide();
    for (const Ref<UpgradeIcon>& icon : _upgradeIcons)
        icon->Setup();
}

// The icons get the provider before the redraw because Setup reads the levels through it. Icons
// that are not in fake mode keep showing the save.
void StatUpgradeController::Setup(StatUpgradeLevelsProvider& provider) const {
    for (const Ref<UpgradeIcon>& icon : _upgradeIcons)
        icon->SetLevelsProvider(provider);
    Setup();
}

// Candidates and target are places in _upgradeIcons, not stat types. Saved levels are used even
// when the icons are in fake mode.
void StatUpgradeController::ShowSelectionAnimation(const StatUpgradeData& chosen) {
    std::vector<int> candidates;
    int target = -1;
    for (int i = 0; i < std::ssize(_upgradeIcons); ++i) {
        const UpgradeIcon& icon = *_upgradeIcons[i];
        // Compared by address, so `chosen` has to be the very asset that the icon refers to. If
        // two icons share it, the first one is the target.
        if (target < 0 && &icon.Stat() == &chosen) target = i;
        if (icon.SavedLevel() < icon.Stat().MaxLevel()) candidates.push_back(i);
    }
    // A stat without an icon has nothing to highlight: the animation ends at once.
    if (target < 0) return OnSelectionAnimationFinishEvent.Raise();
    StartRoutine(Highlight(HighlightSequence(std::move(candidates), target, _additionalElementsCount)));
}

// Takes the sequence by value because the coroutine goes on after ShowSelectionAnimation has
// returned. The places in it stay valid only while _upgradeIcons is unchanged.
Routine StatUpgradeController::Highlight(std::vector<int> sequence) {
    if (_rouletteAudioClip) AudioManager::PlayAudioClip(_rouletteAudioClip);
    float tick = _selectAnimationTick;
    const int length = static_cast<int>(sequence.size());
    for (int i = 0; i < length; ++i) {
        const UpgradeIcon& icon = *_upgradeIcons[sequence[i]];
        icon.ShowSelected();
        co_await WaitForSeconds(HighlightStepSeconds(tick, _selectedDurationCurve, i, length));
        icon.HideSelected();
    }
    const UpgradeIcon& last = *_upgradeIcons[sequence.back()];
    const float lingering = _selectedDurationCurve.Evaluate(1);
    for (int blink = 0; blink < 2; ++blink) {
        // Each wait is a tenth longer than the one before. With a tick of 0.05 and a curve that
        // ends at 1, the four waits are 0.055, 0.0605, 0.0666 and 0.0732 s.
        co_await WaitForSeconds((tick *= 1.1f) * lingering);
        last.ShowSelected();
        co_await WaitForSeconds((tick *= 1.1f) * lingering);
        last.HideSelected();
    }
    // The stat rose before the animation began, but its icon keeps the old level until here, so
    // the new one is not given away while the highlight runs. The popup opens before the finish
    // event, so listeners find it already showing.
    last.Setup();
    _statUpgradePopup->Show(last.Stat());
    OnSelectionAnimationFinishEvent.Raise();
}

// Zero width is what RotateAllIcons gives at 90 degrees, the angle from which RotateAllIconsFront
// starts.
void StatUpgradeController::ForceSetRotate() const {
    for (const Ref<UpgradeIcon>& icon : _upgradeIcons)
        icon->GetTransform().SetLocalScale({0, 1, 1});
}

Routine StatUpgradeController::RotateAllIcons(float from, float to) const {
    // Seen face on, a turn about the vertical axis is a narrowing.
    co_await TweenExtensions::Progress(_rotateAllIconsDuration, [this, from, to](float p) {
        // Easing acts on the angle, and the cosine of the angle is the width: 0 degrees gives 1,
        // 60 gives 0.5 and 90 gives 0 but for rounding.
        const float degrees = from + (to - from) * EasingFunctions::DefaultEasing(p);
        for (const Ref<UpgradeIcon>& icon : _upgradeIcons)
            icon->GetTransform().SetLocalScale({std::cos(degrees * std::numbers::pi_v<float> / 180), 1, 1});
    });
}

void UpgradeLevelStatsDisplay::Describe(Fields& fields) {
    fields("statLocalizationTable", _statLocalizationTable).Required();
    fields("template", _template).Required();
    fields("nothingYet", _nothingYet);
}

// Stats at level 0 give no line. The plus is added only to a positive value; for the rest the text
// is left to the localization table.
void UpgradeLevelStatsDisplay::UpdateStats(const std::vector<AssetRef<StatUpgradeData>>& stats) {
    Fill(stats, [this](const StatUpgradeData& stat) -> std::optional<std::string> {
        if (stat.GetCurrentLevel() == 0) return std::nullopt;
        const float value = stat.CurrentLevelValue();
        return (value > 0 ? "+" : "") + _statLocalizationTable->GetStatName(stat.Type()) + " " +
               _statLocalizationTable->GetValueChangeFor(stat.Type(), value, stat.StackingMethod()) + "\n";
    });
}

// As UpdateStats, with the provider's levels in place of the save and the level itself passed as
// the value.
void UpgradeLevelStatsDisplay::UpdateStatsFake(const std::vector<AssetRef<StatUpgradeData>>& stats,
                                               const StatUpgradeLevelsProvider& provider) {
    Fill(stats, [this, &provider](const StatUpgradeData& stat) -> std::optional<std::string> {
        const int level = provider.GetValueByEnum(stat.Type());
        if (level == 0) return std::nullopt;
        return (level >= 1 ? "+" : "") + _statLocalizationTable->GetStatName(stat.Type()) + " " +
               _statLocalizationTable->GetValueChangeFor(stat.Type(), static_cast<float>(level),
                                                         stat.StackingMethod()) +
               "\n";
    });
}

// Shared by both updates, which differ only in `line`; an empty result means that the stat is
// skipped. The template is just a pattern for copies: it stays hidden and needs a parent, under
// which the copies are placed.
void UpgradeLevelStatsDisplay::Fill(const std::vector<AssetRef<StatUpgradeData>>& stats,
                                    const std::function<std::optional<std::string>(const StatUpgradeData&)>& line) {
    _template->GetObject().SetActive(false);
    // Makes a label for each stat, even for those that turn out to have no line, so
    // _labels[next++] below cannot run past the end. Labels are reused by later calls and never
    // removed.
    while (_labels.size() < stats.size()) {
        const Ref<engine::Label> label = engine::Instantiate(_template, *_template->GetObject().Parent());
        label->GetObject().SetActive(true);
        _labels.push_back(label);
    }
    // Labels past the last filled one keep what they said.
    size_t next = 0;
    // `next` moves only when a line is written, which leaves no gaps: for levels 2, 0, 1 the first
    // and third stat go into labels 0 and 1.
    for (const AssetRef<StatUpgradeData>& stat : stats)
        if (const std::optional<std::string> text = line(*stat)) _labels[next++]->SetText(*text);
    if (_nothingYet) _nothingYet->SetActive(next == 0);
}

void SoulLevelStatElementView::Describe(Fields& fields) {
    fields("nameLabel", _nameLabel).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("levelFormat", _levelFormat);
    fields("iconImage", _iconImage).Required();
    fields("unlockedView", _unlockedView).Required();
    fields("lockedView", _lockedView).Required();
    fields("detailsCanvas", _detailsCanvas).Required();
    fields("openDetailsButton", _openDetailsButton).Required();
    fields("closeDetailsButton", _closeDetailsButton).Required();
    fields("detailsLabel", _detailsLabel).Required();
    fields("statLocalizationTable", _statLocalizationTable).Required();
}

void SoulLevelStatElementView::Awake() {
    // The canvas is switched on before it grows from the start of the easing. Closing has no
    // animation and switches it off directly.
    _openDetailsButton->OnClick.Subscribe(this, [this] {
        _detailsCanvas->SetActive(true);
        Transform& details = _detailsCanvas->GetTransform();
        StartRoutine(TweenExtensions::Progress(
            PopupScaleDuration, [&details](float p) { details.SetLocalScale(EasingFunctions::DefaultEasing(p)); }));
    });
    _closeDetailsButton->OnClick.Subscribe(this, [this] { _detailsCanvas->SetActive(false); });
}

// The labels are filled for a locked stat too; the level decides only which of the two views is
// on, and exactly one of them is after this call.
void SoulLevelStatElementView::Setup(const StatUpgradeData& stat) const {
    const int level = stat.GetCurrentLevel();
    _nameLabel->SetText(stat.Name());
    _levelLabel->SetText(_levelFormat ? _levelFormat.GetString(ToText(level)) : ToText(level));
    _iconImage->SetSprite(stat.Icon());
    const float value = stat.CurrentLevelValue();
    _detailsLabel->SetText((value > 0 ? "+" : "") +
                           _statLocalizationTable->GetValueChangeFor(stat.Type(), value, stat.StackingMethod()));
    _lockedView->SetActive(level < 1);
    _unlockedView->SetActive(level >= 1);
}

void SoulLevelStatsPanel::Describe(Fields& fields) {
    fields("popupPanelView", _popupPanelView).Required();
    fields("stats", _stats);
    fields("soulLevelLabel", _soulLevelLabel).Required();
    fields.Operation("Open", [this] { Open(); });
    fields.Operation("Close", [this] { Close(); });
}

// Returns the first stat of that type, or null if the pack has none. Empty entries in the pack are
// passed over.
const StatUpgradeData* SoulLevelStatsPanel::Find(const StatUpgradesPack& pack, StatEnum type) {
    for (const AssetRef<StatUpgradeData>& stat : pack.StatUpgrades())
        if (stat && stat->Type() == type) return stat.Get();
    return nullptr;
}

void SoulLevelStatsPanel::Inject(Container& services) {
    services.Inject(_storage, _pack);
}

// Reads the save anew at each opening. An element whose type is not in the pack is not set up and
// keeps what it showed before.
void SoulLevelStatsPanel::Open() const {
    _popupPanelView->Open();
    _soulLevelLabel->SetText(ToText(_storage->StatUpgradeLevels().UpgradesCount()));
    for (const auto& [type, element] : _stats)
        if (const StatUpgradeData* stat = Find(*_pack, type)) element->Setup(*stat);
}

void SoulLevelStatsPanel::Close() const {
    _popupPanelView->Close();
}

} // namespace dravelund

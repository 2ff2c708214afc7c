/*
 * Runs two screens of the chest: one where a selector is dragged to one of four desires, and one
 * where a button is pressed again and again for power. In the first, letting go near an option
 * moves the selector onto it, fills a timer and then passes the desire up through the environment
 * to the screen's own event. In the second, early presses each draw a stat upgrade, and later ones
 * only swell the button until the ending starts. Handles of running routines are kept, so that a
 * new touch or press can stop what an earlier one began.
 */
#include "ui/menu/rewards/chest_selection_views.h"

#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/character_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/upgrade/stat_upgrade_widgets.h"
#include "ui/menu/upgrade/upgrade_screen_mobile_view.h"
#include "ui/run/game_end/ui_chest_mode_ending.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

void SelectorView::Describe(Fields& fields) {
    fields("selectDuration", _selectDuration).Positive();
    fields("rootRectTransform", _rootRectTransform).Required();
    fields("timerImage", _timerImage).Required();
}

void SelectorView::ShowTimer() const {
    // Emptied before it is switched on, so the fill of an earlier selection is not seen.
    _timerImage->SetFillAmount(0);
    _timerImage->GetObject().SetActive(true);
}

void SelectorView::HideTimer() const {
    _timerImage->GetObject().SetActive(false);
}

void SelectorView::SetTimer(float fill) const {
    _timerImage->SetFillAmount(fill);
}

void SelectionOptionView::Describe(Fields& fields) {
    fields("iconImage", _iconImage).Required();
    fields("iconAspectRatioFitter", _iconAspectRatioFitter);
    fields("nameLocalizedText", _nameLocalizedText).Required();
    fields("rootRectTransform", _rootRectTransform).Required();
}

// Keeps the address of the desire, not a copy, so the desire has to outlive this option.
void SelectionOptionView::Setup(const ChestDesireData& desire) {
    _desire = &desire;
    SetIcon(desire.Icon());
    _nameLocalizedText->SetLocalizationKey(desire.NameLocalizationKey());
}

void SelectionOptionView::SetIcon(AssetRef<Sprite> sprite) const {
    // The fitter is optional, and a sprite without height is left out because the ratio divides by
    // it. A sprite of 200 by 100 gives a ratio of 2.
    if (_iconAspectRatioFitter && sprite && sprite->Bounds().Height > 0)
        _iconAspectRatioFitter->SetAspectRatio(sprite->Bounds().Width / sprite->Bounds().Height);
    _iconImage->SetSprite(sprite);
}

void SelectionOptionView::SetAnchor(float minX, float minY, float maxX, float maxY) const {
    _rootRectTransform->SetAnchors({minX, minY}, {maxX, maxY});
}

void SelectionOptionView::SetOffset(float minX, float minY, float maxX, float maxY) const {
    _rootRectTransform->SetOffsets({minX, minY}, {maxX, maxY});
}

void SelectionEnvironment::Describe(Fields& fields) {
    fields("autoSelectionDistance", _autoSelectionDistance).AtLeast(0);
    // Positive because SelectOption divides the distance by it.
    fields("autoSelectionMovementSpeed", _autoSelectionMovementSpeed).Positive();
    fields("selector", _selector).Required();
    fields("movementArea", _movementArea).Required();
    fields("selectionOptionContainer", _selectionOptionContainer).Required();
    fields("selectionOptionPositions", _selectionOptionPositions);
    fields("selectionOptionTemplate", _selectionOptionTemplate).Required();
}

void SelectionEnvironment::Inject(Container& services) {
    services.Inject(_instantiator);
}

void SelectionEnvironment::Setup(const std::array<const ChestDesireData*, 4>& desires) {
    // The template is only a pattern and stays switched off; each copy is switched on by itself
    // below.
    _selectionOptionTemplate->GetObject().SetActive(false);
    // Options of an earlier Setup are removed first, so the slots can be filled again from the
    // first.
    for (const Ref<SelectionOptionView>& option : _optionViews)
        if (option) option->GetObject().Destroy();
    _optionViews.clear();
    for (const ChestDesireData* desire : desires) {
        // The number of options made so far is also the index of the next slot. Four desires need
        // at least four slots; spare slots stay empty.
        if (_optionViews.size() >= _selectionOptionPositions.size())
            throw Error("The chest has more desires than the screen has slots");
        RectTransform& slot = *_selectionOptionPositions[_optionViews.size()];
        const Ref<SelectionOptionView> option = _instantiator->Instantiate(_selectionOptionTemplate, &slot);
        option->GetObject().SetActive(true);
        // The option keeps its own size, centred in its slot.
        const Vec2 half = option->RootRect().Size() / 2.0f;
        // The size was read before the anchors change, as a stretched rectangle would change size
        // with them. An option of 120 by 80 gets offsets from (-60, -40) to (60, 40) around the
        // middle.
        option->SetAnchor(0.5f, 0.5f, 0.5f, 0.5f);
        option->SetOffset(-half.x, -half.y, half.x, half.y);
        option->Setup(*desire);
        _optionViews.push_back(option);
    }
}

// Remembers where the pointer and the selector were, so a drag moves the selector by the pointer's
// travel and it does not jump under the finger. A touch also cancels a selection still moving or
// counting down. A second finger takes the drag over, since its id replaces the first.
void SelectionEnvironment::OnPointerDown(const PointerEvent& event) {
    _pointerInitialPos = _movementArea->WorldToLocal(event.Position);
    _selectorInitialLocalPosition = _selector->RootRect().LocalPosition();
    _selectOptionRoutine.Stop();
    _selector->HideTimer();
    _pointerId = event.Id;
}

void SelectionEnvironment::OnDrag(const PointerEvent& event) {
    if (event.Id != _pointerId) return;
    // The selector's centre is held within half the area's size on either side of zero. In an area
    // 600 wide, a selector that began at x 250 and is dragged 100 to the right stops at 300.
    const Vec2 half = _movementArea->Size() / 2.0f;
    const Vec2 moved =
        Vec2(_selectorInitialLocalPosition) + _movementArea->WorldToLocal(event.Position) - _pointerInitialPos;
    _selector->RootRect().SetLocalPosition(
        {std::clamp(moved.x, -half.x, half.x), std::clamp(moved.y, -half.y, half.y), _selectorInitialLocalPosition.z});
}

void SelectionEnvironment::OnPointerUp(const PointerEvent& event) {
    if (event.Id != _pointerId) return;
    AutoSelect();
    // With -1 no pointer is held, and drags that still arrive are ignored.
    _pointerId = -1;
}

// Picks the option nearest to the selector by world position; of two equally near, the earlier one
// wins. If even the nearest is farther than the limit, the selector stays where it was dropped and
// nothing is chosen.
void SelectionEnvironment::AutoSelect() {
    const Vec2 selector = Vec2(_selector->RootRect().Position());
    Ref<SelectionOptionView> nearest;
    float nearestDistance = 0;
    for (const Ref<SelectionOptionView>& option : _optionViews) {
        const float distance = glm::distance(selector, Vec2(option->RootRect().Position()));
        if (!nearest || distance < nearestDistance) {
            nearest = option;
            nearestDistance = distance;
        }
    }
    if (!nearest || nearestDistance > _autoSelectionDistance) return;
    _selectOptionRoutine.Stop();
    _selectOptionRoutine = StartRoutine(SelectOption(nearest, nearestDistance));
}

// Moves at an even speed, so the time follows from the distance: 300 units at a speed of 600 take
// half a second. The desire is raised only after the timer has filled, which leaves the player
// that long to touch again and cancel.
Routine SelectionEnvironment::SelectOption(Ref<SelectionOptionView> option, float distance) {
    const Vec2 start = Vec2(_selector->RootRect().Position());
    const Vec2 finish = Vec2(option->RootRect().Position());
    co_await TweenExtensions::Progress(distance / _autoSelectionMovementSpeed, [this, start, finish](float p) {
        _selector->RootRect().SetPosition({start + (finish - start) * std::clamp(p, 0.0f, 1.0f), 0});
    });
    _selector->ShowTimer();
    co_await TweenExtensions::Progress(_selector->SelectDuration(), [this](float p) { _selector->SetTimer(p); });
    // Emptied before the listeners run, so a Stop reached from one of them finds nothing to stop.
    _selectOptionRoutine = {};
    OnSelectChestDesireEvent.Raise(option->Desire());
}

void ChestRewardSelectionScreenView::Describe(Fields& fields) {
    fields("popupPanelView", _popupPanelView).Required();
    fields("selectionEnvironment", _selectionEnvironment).Required();
}

// Subscribes to the environment, and Dispose takes that off again, so the two go in pairs.
void ChestRewardSelectionScreenView::Setup(const std::array<const ChestDesireData*, 4>& desires) {
    _selectionEnvironment->Setup(desires);
    _selectionEnvironment->OnSelectChestDesireEvent.Subscribe(
        this, &ChestRewardSelectionScreenView::SelectChestDesireHandler);
}

void ChestRewardSelectionScreenView::SelectChestDesireHandler(const ChestDesireData& desire) {
    OnSelectChestDesireEvent.Raise(desire);
}

void ChestRewardSelectionScreenView::Open() const {
    _popupPanelView->Open();
}

void ChestRewardSelectionScreenView::Dispose() {
    _selectionEnvironment->OnSelectChestDesireEvent.Unsubscribe(this);
}

void PowerDesireUpgradeButton::Describe(Fields& fields) {
    fields("increaseUpgradeButtonDuration", _increaseUpgradeButtonDuration).Positive();
    fields("decreaseUpgradeButtonDuration", _decreaseUpgradeButtonDuration).Positive();
    fields("increaseUpgradeButtonScale", _increaseUpgradeButtonScale).Positive();
    fields("activeColor", _activeColor);
    fields("deactiveColor", _deactiveColor);
    fields("root", _root).Required();
    fields("button", _button).Required();
    fields("buttonImage", _buttonImage).Required();
}

void PowerDesireUpgradeButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(); });
}

void PowerDesireUpgradeButton::DisableTransition() const {
    _button->SetSink(0);
}

void PowerDesireUpgradeButton::Deactivate() const {
    _button->SetInteractable(false);
    _buttonImage->SetColor(_deactiveColor);
}

void PowerDesireUpgradeButton::Activate() const {
    _button->SetInteractable(true);
    _buttonImage->SetColor(_activeColor);
}

// Takes only the share of the full time that is left from the present scale. Growing to 1.2 from
// 1.1, p is 0.5 and half the duration is used, so a cut-off pulse keeps its pace.
Routine PowerDesireUpgradeButton::Grow() const {
    const float current = _button->GetTransform().LocalScale().x;
    const float p = (current - 1) / (_increaseUpgradeButtonScale - 1);
    co_await TweenExtensions::Scale(&_button->GetTransform(), Vec3(_increaseUpgradeButtonScale),
                                    (1 - p) * _increaseUpgradeButtonDuration);
}

Routine PowerDesireUpgradeButton::Shrink() const {
    const float current = _button->GetTransform().LocalScale().x;
    // The same share, counted down from the grown scale: at 1.1 of 1.2 half the time is left, and
    // at 1 none, so the call ends at once.
    const float p = (current - _increaseUpgradeButtonScale) / (1 - _increaseUpgradeButtonScale);
    co_await TweenExtensions::Scale(&_button->GetTransform(), Vec3(1), (1 - p) * _decreaseUpgradeButtonDuration);
}

// Never ends by itself; it runs until its handle is stopped.
Routine PowerDesireUpgradeButton::Pulse() const {
    for (;;) {
        co_await Grow();
        co_await Shrink();
    }
}

// Scales the root, while Grow and Shrink scale the button's own transform, so the overall size and
// the pulse are kept apart.
Routine PowerDesireUpgradeButton::GrowToSize(float target, float duration) const {
    co_await TweenExtensions::Scale(_root, Vec3(target), duration);
}

float PowerDesireUpgradeButton::RootScale() const {
    return _root->LocalScale().x;
}

namespace {

// The power desire's presses are counted under a name of their own in the record, which no hero has.
constexpr std::string_view PressesKey = "power_desire";
// The portrait breathes slower than the hero does in a run.
constexpr float HubrisIdleSpeed = 0.75f;

} // namespace

// Both are defined here, where StatUpgradeLevelsProvider is a complete type, which its unique_ptr
// needs to delete it.
PowerDesireView::PowerDesireView() = default;
PowerDesireView::~PowerDesireView() = default;

void PowerDesireView::Describe(Fields& fields) {
    fields("startPulseAnimationDelay", _startPulseAnimationDelay).AtLeast(0);
    fields("finishUpgradeButtonScale", _finishUpgradeButtonScale).Positive();
    fields("maxUpgradeButtonScale", _maxUpgradeButtonScale).Positive();
    // This and the next value are divisors in FinishUpgrade, so neither may be 0.
    fields("upgradeButtonScaleSpeed", _upgradeButtonScaleSpeed).Positive();
    fields("changeScaleLogicNum", _changeScaleLogicNum).AtLeast(1);
    fields("maxUpgradeNum", _maxUpgradeNum).AtLeast(1);
    fields("iAmDodLocalizationKey", _iAmDodLocalizationKey).Required();
    fields("scaleEase", _scaleEase);
    fields("metaUpgradeLevelView", _metaUpgradeLevelView).Required();
    fields("upgradeButton", _upgradeButton).Required();
    fields("statUpgradeController", _statUpgradeController).Required();
    fields("upgradeLevelStatsDisplay", _upgradeLevelStatsDisplay).Required();
    fields("statUpgrades", _statUpgrades);
    fields("statUpgradePopup", _statUpgradePopup).Required();
    fields("dropRandomizer", _dropRandomizer).Required();
    fields("hubrisImage", _hubrisImage).Required();
    fields("hubrisData", _hubrisData).Required();
    fields("uiChestModeEndingTemplate", _uiChestModeEndingTemplate).Required();
}

void PowerDesireView::Inject(Container& services) {
    services.Inject(_instantiator, _storage);
}

// Read through the provider, over the same record that CountPress raises.
int PowerDesireView::Count() const {
    return _statUpgradeLevelsProvider->UpgradesCount();
}

void PowerDesireView::Awake() {
    // Nothing done here is saved: the record is this view's own.
    _statUpgradeLevelsProvider = std::make_unique<StatUpgradeLevelsProvider>(_temporaryLevels);
    _metaUpgradeLevelView->SetLevel(Count());
    _statUpgradeController->Setup(*_statUpgradeLevelsProvider);
    _upgradeLevelStatsDisplay->UpdateStats(_statUpgrades);
    _hubrisImage->SetSprite(_hubrisData->PreviewSprite());
    if (const AssetRef<SheetAnimationSo> idle = _hubrisData->IdleAnimation()) _hubrisImage->Play(idle, HubrisIdleSpeed);
    _statUpgradePopup->Setup(*_statUpgradeLevelsProvider);
    _upgradeButton->OnButtonClickEvent.Subscribe(this, [this] { Press(); });
    _pulse = _upgradeButton->StartRoutine(_upgradeButton->Pulse());
}

void PowerDesireView::OnDestroy() {
    // Either part may already be gone when the scene is taken down, so both are checked.
    if (_upgradeButton) _upgradeButton->OnButtonClickEvent.Unsubscribe(this);
    if (_statUpgradeController) _statUpgradeController->OnSelectionAnimationFinishEvent.Unsubscribe(this);
}

void PowerDesireView::CountPress() {
    // The first press creates the entry at 0 and raises it to 1.
    ++_temporaryLevels.UpgradeNumByCharacter[std::string(PressesKey)];
}

// The count before the press decides what it does. With _changeScaleLogicNum at 10 and
// _maxUpgradeNum at 20, counts 0 to 9 each draw an upgrade, 10 to 20 swell the button, 19 also
// starts the ending, and from 21 on presses are ignored.
void PowerDesireView::Press() {
    const int count = Count();
    if (count > _maxUpgradeNum) return;
    // A pulse cut off midway would leave the button at an odd size, so it is eased back to 1.
    if (_pulse.IsRunning()) {
        _pulse.Stop();
        _shrink = _upgradeButton->StartRoutine(_upgradeButton->Shrink());
    }
    // A pulse still waiting from the last upgrade must not begin in the middle of this press.
    _delayedPulse.Stop();
    if (count < _changeScaleLogicNum) return UpgradeStat();
    if (count == _changeScaleLogicNum)
        _upgradeButton->DisableTransition();
    else if (count + 1 == _maxUpgradeNum && !_closing) {
        // The flag keeps the ending from being started twice.
        _closing = true;
        StartRoutine(Closing());
    }
    // The share of the way from the first swelling press to the last. With limits of 10 and 20, a
    // count of 15 gives 0.5, and scales of 1.5 and 2.5 then give a target of 2.
    const float t = std::clamp(static_cast<float>(count - _changeScaleLogicNum) /
                                   static_cast<float>(_maxUpgradeNum - _changeScaleLogicNum),
                               0.0f, 1.0f);
    const float target = _finishUpgradeButtonScale + (_maxUpgradeButtonScale - _finishUpgradeButtonScale) * t;
    _growToSize.Stop();
    _growToSize = _upgradeButton->StartRoutine(_upgradeButton->GrowToSize(target, 0.2f));
    CountPress();
}

void PowerDesireView::UpgradeStat() {
    const int count = Count();
    // The draw reads the saved levels and never writes them; only the record of this view rises.
    const StatUpgradeData& data = _dropRandomizer->GetUpgradeData(count);
    // One above the level this view has reached for the stat, which may differ from the saved one.
    const int level = _statUpgradeLevelsProvider->GetValueByEnum(data.Type()) + 1;
    _statUpgradeLevelsProvider->SetValueByEnum(data.Type(), level);
    CountPress();
    // Subscribed before the highlight starts, or an end that comes at once would be missed and the
    // button would stay off. The captured count already includes this press.
    _statUpgradeController->OnSelectionAnimationFinishEvent.Subscribe(
        this, [this, count = Count()] { FinishUpgrade(count); });
    // Before the highlight, which ends at once on a stat that the strip lacks.
    _upgradeButton->Deactivate();
    _metaUpgradeLevelView->SetLevel(Count());
    _statUpgradeController->ShowSelectionAnimation(data);
}

void PowerDesireView::FinishUpgrade(int count) {
    // Each upgrade subscribes anew, so this one is removed or it would run again after the next.
    _statUpgradeController->OnSelectionAnimationFinishEvent.Unsubscribe(this);
    _upgradeLevelStatsDisplay->UpdateStatsFake(_statUpgrades, *_statUpgradeLevelsProvider);
    _upgradeButton->Activate();
    const float e = std::clamp(
        _scaleEase.Evaluate(static_cast<float>(count) / static_cast<float>(_changeScaleLogicNum)), 0.0f, 1.0f);
    // The root grows from 1 toward _finishUpgradeButtonScale as the count nears
    // _changeScaleLogicNum. With an eased value of 0.5 and a finish scale of 1.5 the target is
    // 1.25; from 1.2 at a speed of 0.5 that takes 0.1 seconds. A target below the present scale
    // gets a duration of 0.
    const float target = (_finishUpgradeButtonScale - 1) * e + 1;
    const float duration = std::max(target - _upgradeButton->RootScale(), 0.0f) / _upgradeButtonScaleSpeed;
    _growToSize.Stop();
    _growToSize = _upgradeButton->StartRoutine(_upgradeButton->GrowToSize(target, duration));
    if (count < _maxUpgradeNum) _delayedPulse = StartRoutine(RestartPulseLater());
}

// Brings the pulse back once the player has paused; a press during the wait stops this routine
// through _delayedPulse.
Routine PowerDesireView::RestartPulseLater() {
    co_await WaitForSeconds(_startPulseAnimationDelay);
    // Shrink and Pulse drive the same scale, so the first has to stop before the other starts.
    _shrink.Stop();
    _pulse = _upgradeButton->StartRoutine(_upgradeButton->Pulse());
}

// Runs on this view, which has to last for both waits, 13 seconds in all, for OnShowedDesireEvent
// to be raised. Presses go on swelling the button meanwhile, up to the limit in Press.
Routine PowerDesireView::Closing() {
    co_await WaitForSeconds(1);
    // At the top of the scene: it outlives this view, and its credits bring the menu back.
    const Ref<UiChestModeEnding> ending =
        _instantiator->Instantiate(Ref<UiChestModeEnding>(_uiChestModeEndingTemplate));
    ending->ShowEffect(_iAmDodLocalizationKey);
    co_await WaitForSeconds(12);
    OnShowedDesireEvent.Raise();
}

} // namespace dravelund

#pragma once

#include "engine/animation/keyframes.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "ledger/chest/chest_selection.h"
#include "shell/storage/records/feature_records.h"

#include <memory>

// An unlocked chest's four desires, one chosen by dragging a selector onto it; the power desire is then played out by a
// button that grows with every press until it swallows the screen.
namespace dravelund {

namespace engine {
class AspectRatioFitter;
class Button;
class Image;
class Label;
class RectTransform;
} // namespace engine
class CharacterData;
class IInstantiator;
class IStorageService;
class ImageSheetAnimator;
class LocalizedText;
class MetaUpgradeLevelView;
class PopupPanelView;
class StatUpgradeController;
class StatUpgradeData;
class StatUpgradeLevelsProvider;
class StatUpgradePopup;
class UiChestModeEnding;
class UpgradeDropData;
class UpgradeLevelStatsDisplay;

// What the player drags; its timer fills while a choice is being confirmed.
class SelectorView : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowTimer() const;
    void HideTimer() const;
    void SetTimer(float fill) const;
    float SelectDuration() const { return _selectDuration; }
    RectTransform& RootRect() const { return *_rootRectTransform; }

private:
    float _selectDuration = 3;
    Ref<RectTransform> _rootRectTransform;
    Ref<Image> _timerImage;
};

class SelectionOptionView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const ChestDesireData& desire);
    void SetIcon(AssetRef<Sprite> sprite) const;
    // Of its rectangle in its parent.
    void SetAnchor(float minX, float minY, float maxX, float maxY) const;
    void SetOffset(float minX, float minY, float maxX, float maxY) const;
    const ChestDesireData& Desire() const { return *_desire; }
    RectTransform& RootRect() const { return *_rootRectTransform; }

private:
    const ChestDesireData* _desire = nullptr;
    Ref<Image> _iconImage;
    Ref<AspectRatioFitter> _iconAspectRatioFitter;
    Ref<LocalizedText> _nameLocalizedText;
    Ref<RectTransform> _rootRectTransform;
};

// The area that takes the finger: a drop near an option moves the selector onto it and, after its countdown,
// chooses it. A new press cancels a choice under way.
class SelectionEnvironment : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(const std::array<const ChestDesireData*, 4>& desires);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    Event<const ChestDesireData&> OnSelectChestDesireEvent;

private:
    void AutoSelect();
    Routine SelectOption(Ref<SelectionOptionView> option, float distance);

    float _autoSelectionDistance = 10;
    float _autoSelectionMovementSpeed = 0;
    Ref<SelectorView> _selector;
    Ref<RectTransform> _movementArea;
    Ref<RectTransform> _selectionOptionContainer;
    std::vector<Ref<RectTransform>> _selectionOptionPositions;
    Ref<SelectionOptionView> _selectionOptionTemplate;
    std::vector<Ref<SelectionOptionView>> _optionViews;
    std::int64_t _pointerId = -1;
    Vec2 _pointerInitialPos{};
    Vec3 _selectorInitialLocalPosition{};
    RoutineHandle _selectOptionRoutine;
    Ref<IInstantiator> _instantiator;
};

class ChestRewardSelectionScreenView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::array<const ChestDesireData*, 4>& desires);
    void Open() const;
    void Dispose();

    Event<const ChestDesireData&> OnSelectChestDesireEvent;

private:
    void SelectChestDesireHandler(const ChestDesireData& desire);

    Ref<PopupPanelView> _popupPanelView;
    Ref<SelectionEnvironment> _selectionEnvironment;
};

// The button of the power desire: it pulses while it waits for a press.
class PowerDesireUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void DisableTransition() const;
    void Deactivate() const;
    void Activate() const;
    Routine Pulse() const;
    Routine Grow() const;
    Routine Shrink() const;
    Routine GrowToSize(float target, float duration) const;
    float RootScale() const;

    Event<> OnButtonClickEvent;

private:
    void Awake() override;

    float _increaseUpgradeButtonDuration = 0.5f;
    float _decreaseUpgradeButtonDuration = 0.5f;
    float _increaseUpgradeButtonScale = 2;
    Color _activeColor{1, 1, 1, 1}, _deactiveColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Transform> _root;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
};

// Power: every press raises a stat of a record that is never saved, until the button has grown over everything.
class PowerDesireView : public Component {
public:
    PowerDesireView();
    ~PowerDesireView() override;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    int Count() const;

    Event<> OnShowedDesireEvent;

private:
    void Awake() override;
    void OnDestroy() override;
    void Press();
    void UpgradeStat();
    void CountPress();
    void FinishUpgrade(int count);
    Routine RestartPulseLater();
    Routine Closing();

    float _startPulseAnimationDelay = 2;
    float _finishUpgradeButtonScale = 45;
    float _maxUpgradeButtonScale = 1000;
    float _upgradeButtonScaleSpeed = 3;
    int _changeScaleLogicNum = 25;
    int _maxUpgradeNum = 30;
    LocalizationKey _iAmDodLocalizationKey;
    // Maps count / 25 to the growth after each upgrade.
    AnimationCurve _scaleEase{{{0, 0}, {1, 1}}, KeyEase::Smooth};
    Ref<MetaUpgradeLevelView> _metaUpgradeLevelView;
    Ref<PowerDesireUpgradeButton> _upgradeButton;
    Ref<StatUpgradeController> _statUpgradeController;
    Ref<UpgradeLevelStatsDisplay> _upgradeLevelStatsDisplay;
    std::vector<AssetRef<StatUpgradeData>> _statUpgrades;
    Ref<StatUpgradePopup> _statUpgradePopup;
    AssetRef<UpgradeDropData> _dropRandomizer;
    Ref<ImageSheetAnimator> _hubrisImage;
    AssetRef<CharacterData> _hubrisData;
    Template<UiChestModeEnding> _uiChestModeEndingTemplate;
    StatUpgradeLevels _temporaryLevels;
    std::unique_ptr<StatUpgradeLevelsProvider> _statUpgradeLevelsProvider;
    Ref<IInstantiator> _instantiator;
    Ref<IStorageService> _storage;
    RoutineHandle _pulse, _shrink, _growToSize, _delayedPulse;
    bool _closing = false;
};

} // namespace dravelund

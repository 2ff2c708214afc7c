#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/masks.h"

// The tutorial's highlight: the screen dimmed around one control, a hand pressing it, and the registry through which
// the tutorial finds the masks that the screens own.
namespace dravelund {

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class AudioClipData;
class MainMenuContext;

// Placed by a screen over one of its controls. Showing it waits until no other overlay is up, and holds the menu's
// overlay lock until it is hidden.
class MaskedAreaView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    bool IsActive() const { return _isActive; }
    void Show();
    void Hide();
    // The owner reports that the highlighted control was used.
    void TriggerAction() { ActionTriggered.Raise(); }

    Event<> ActionTriggered;

private:
    void OnEnable() override;
    Routine Appear();
    Routine HandLoop();

    bool _isActive = false;
    Ref<CanvasGroup> _rootCanvasGroup;
    float _targetAlpha = 0.98f;
    bool _showHand = true;
    Ref<RectTransform> _hand;
    Vec3 _handMovement{};
    AssetRef<AudioClipData> _clackSound;
    Vec3 _startPosition{};
    bool _didSetStartPosition = false;
    Ref<MainMenuContext> _mainMenuContext;
    RoutineHandle _appear;
};

// The masks of the menu, each written by the screen that owns it when it is set up. A property keeps the last mask
// written, also after that mask is gone: test it before use.
struct MainMenuMasksContext {
    Ref<MaskedAreaView> PlayPanelMask;
    Ref<MaskedAreaView> UpgradeMenuButtonMask;
    Ref<MaskedAreaView> UpgradePanelUpgradeButtonMask;
    Ref<MaskedAreaView> UpgradePanelBackButtonMask;
    Ref<MaskedAreaView> MindMenuButtonMask;
    Ref<MaskedAreaView> LibraryButtonMask;
    Ref<MaskedAreaView> UpgradePanelRouletteButtonMask;
    Ref<MaskedAreaView> HeroesMenuButtonMask;
    Ref<MaskedAreaView> AchievementMenuButtonMask;
    Ref<MaskedAreaView> GameEventsMenuButtonMask;
    Ref<MaskedAreaView> ShopMenuButtonMask;
    Ref<MaskedAreaView> ShopDailyRewardButtonMask;
    Ref<MaskedAreaView> DailyRewardMenuButtonMask;
};

// A dim layer drawn everywhere but inside its parent: the hole is the shape of the mask it lies under. It lies inside
// the highlighted control, so it ends every press, drag and turn of the wheel that it catches: passed on up, they
// would work that control from anywhere on the screen.
class InverseImageMask : public HoleImage,
                         public PressHandler,
                         public ClickHandler,
                         public DragHandler,
                         public WheelHandler {
public:
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnScroll(const PointerEvent&) override {}

private:
    void Awake() override;
};

// Lets presses through only inside `mask`, when it has one and is enabled.
class InverseMaskRaycastCatcher : public Component, public RaycastFilter {
public:
    void Describe(Fields& fields) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
    // The mask is authored; this is kept for callers that hand one over.
    void SetMask(Ref<RectTransform>) {}

private:
    Ref<RectTransform> _mask;
};

// Lays its own rectangle exactly over another, for authoring masks over controls.
class RectFit : public Component {
public:
    void FitToTarget(const RectTransform* target);
};

} // namespace dravelund

#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Sprite;
}
class InfinityAnimationController;
class Joystick;
class PreferencesProvider;
class UIOrientationBaker;

// Runs the movement joystick of the HUD: the player's choice of fixed or following, its thumb, its place under each
// control scheme, and the tutorial's hints. See ui/run/joysticks.
class TutorialJoystickController : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowTutorAnimation();
    void HideTutorAnimation();
    void ShowDashTutorialAnimation();
    void HideDashTutorialAnimation();

    void SetThumb(AssetRef<Sprite> thumbSprite);
    void SetJoystickCanFollowPointer(bool value);
    // Follows the saved preference, which the settings screens change while a run goes on.
    void HandleJoystickModeChange(bool value);

    // Have the screen's orientation controller apply its layout again afterwards.
    void EnableDefaultMode() { SetAiming(false); }
    void EnableAimingMode() { SetAiming(true); }

    // At the first press after the movement hint was shown.
    Event<> OnMoveTutorialCompleteEvent;

private:
    void Start() override;
    Routine FollowPreference();
    void HandleFirstPress();
    void SetAiming(bool isAiming);

    Ref<Joystick> _joystick;
    Ref<InfinityAnimationController> _infinityAnimationController;
    Ref<UIOrientationBaker> _defaultOrientationBacker, _aimingOrientationBacker;
    // The saved choice of fixed or following, once the save is there.
    PreferencesProvider* _preferencesProvider = nullptr;
};

} // namespace dravelund

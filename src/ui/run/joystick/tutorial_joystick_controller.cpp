/*
 * Passes requests on to the joystick, the hint animation and the two orientation backers. It also
 * ties the saved preference to the joystick and turns the first press after the movement hint into
 * an event.
 */
#include "ui/run/joystick/tutorial_joystick_controller.h"

#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/widgets/joystick.h"
#include "shell/widgets/orientation/backers.h"
#include "ui/run/joystick/infinity_animation_controller.h"

namespace dravelund {

void TutorialJoystickController::Describe(Fields& fields) {
    fields("joystick", _joystick).Required();
    fields("infinityAnimationController", _infinityAnimationController).Required();
    fields("defaultOrientationBacker", _defaultOrientationBacker).Required();
    fields("aimingOrientationBacker", _aimingOrientationBacker).Required();
}

void TutorialJoystickController::Start() {
    StartRoutine(FollowPreference());
}

Routine TutorialJoystickController::FollowPreference() {
    // The storage service may not exist yet when this component starts, so it is looked for again
    // each frame, and the preference has no effect here until it is found.
    while (!StorageService::Exists())
        co_await NextFrame();
    _preferencesProvider = &StorageService::Instance().Preferences();
    _preferencesProvider->JoystickCanFollowPointer.Subscribe(this,
                                                             &TutorialJoystickController::HandleJoystickModeChange);
}

void TutorialJoystickController::ShowTutorAnimation() {
    _infinityAnimationController->StartTutorAnimation();
    // Showing the hint twice must not leave two subscriptions.
    _joystick->PointerDownEvent.Unsubscribe(this);
    _joystick->PointerDownEvent.Subscribe(this, &TutorialJoystickController::HandleFirstPress);
}

void TutorialJoystickController::HandleFirstPress() {
    // Unsubscribes before raising, so a listener that shows the hint again from this event keeps
    // its new subscription.
    _joystick->PointerDownEvent.Unsubscribe(this);
    OnMoveTutorialCompleteEvent.Raise();
}

void TutorialJoystickController::HideTutorAnimation() {
    // Stops the animation only. The wait for a first press goes on, so a press after this still
    // completes the movement tutorial.
    _infinityAnimationController->StopTutorialAnimation();
}

void TutorialJoystickController::ShowDashTutorialAnimation() {
    _infinityAnimationController->StartDashTutorialAnimation();
}

void TutorialJoystickController::HideDashTutorialAnimation() {
    _infinityAnimationController->StopDashTutorialAnimation();
}

void TutorialJoystickController::SetThumb(AssetRef<Sprite> thumbSprite) {
    _joystick->SetThumb(thumbSprite);
}

void TutorialJoystickController::SetJoystickCanFollowPointer(bool value) {
    _joystick->SetCanFollowPointer(value);
}

void TutorialJoystickController::HandleJoystickModeChange(bool value) {
    SetJoystickCanFollowPointer(value);
}

void TutorialJoystickController::SetAiming(bool isAiming) {
    // The two are set to opposite values, so one layout is in force at a time.
    _defaultOrientationBacker->SetEnabled(!isAiming);
    _aimingOrientationBacker->SetEnabled(isAiming);
}

} // namespace dravelund

#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund::engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace dravelund::engine

namespace dravelund::comics {

// The Next and skip buttons while the comic plays. Next, a button like the skip, fades in at each stop and out again as
// the comic goes on: its label between the enabled and the disabled colour, which must differ in alpha, and the whole
// button with it.
class AutoShowComicView : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScreen();
    void HideScreen();
    void ForceHide() const;

    Event<> OnNextButtonClickEvent, OnExitButtonClickEvent;

private:
    void Awake() override;
    void OnDestroy() override;
    // A fade that starts part of the way takes that part of the time less.
    Routine Fade(Color target, Color away, float fullDuration);
    // The button shows as much as its label has come of the way from disabled to enabled.
    void ShowNextLabel(Color color) const;

    Color _nextButtonEnableColor, _nextButtonDisableColor;
    float _showDuration = 0.3f, _hideDuration = 0.3f;
    Ref<engine::Button> _exitButton, _nextButton;
    Ref<engine::Label> _nextButtonText;
    Ref<engine::CanvasGroup> _nextButtonGroup;
    RoutineHandle _fade;
};

// The exit button and a hand that shows how to drag, while the comic is looked at freely.
class ShowComicView : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceShow();
    // The hand goes for good; before ForceShow this does nothing.
    void StopHandAnimation();
    void ForceHide();

    Event<> OnExitButtonClickEvent;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine MoveHand() const;

    float _moveTopDuration = 0.5f, _moveBottomDuration = 0.5f;
    Ref<GameObject> _root;
    Ref<Transform> _handStartPosition, _handFinishPosition, _hand;
    Ref<engine::Button> _exitButton;
    RoutineHandle _handRoutine;
};

// Asks the player to turn the device: a background and rotate icons. The scene may call it from buttons or markers.
class ComicScreenOrientationView : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceShow() const;
    void Show();
    void Hide();

private:
    Routine Fade(Color background, Color icons, float duration, bool thenSwitchOff) const;
    void SwitchOn(bool on) const;

    Color _disableBackgroundImageColor, _enableBackgroundImageColor;
    Color _disableRotateIconColor, _enableRotateIconColor;
    float _showDuration = 0.1f, _hideDuration = 0.1f;
    Ref<engine::Image> _backgroundImage;
    std::vector<Ref<engine::Image>> _rotateScreenIconImages;
    RoutineHandle _fade;
};

} // namespace dravelund::comics

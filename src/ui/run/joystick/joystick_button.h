#pragma once

#include "engine/base/event.h"
#include "engine/scene/game_object.h"

namespace dravelund {

namespace engine {
class Button;
}

// One choice between a fixed and a following joystick, on the settings screens. An animated hand shows what it means
// on a joystick that is only for show. See ui/widgets/joystick_button.
class JoystickButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    // The demonstration runs from the one to the other.
    void ShowButton();
    void HideButton();
    void ShowSelected() { _selectedImage->SetActive(true); }
    void ShowUnselected() { _selectedImage->SetActive(false); }

    // When it is clicked: whether the joystick is to follow the finger.
    Event<bool> OnValueChanged;

private:
    void Update() override;

    bool _canFollowPointer = false;
    Ref<Transform> _handRectTransform, _handStartPosition;
    Ref<GameObject> _joystick, _selectedImage;
    Ref<Button> _button;
};

} // namespace dravelund

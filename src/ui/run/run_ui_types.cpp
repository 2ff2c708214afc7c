#include "ui/run/run_ui_types.h"

#include "gameplay/combat/input/swipe_input_reader.h"
#include "ui/run/game_prefab_registry.h"
#include "ui/run/joystick/infinity_animation_controller.h"
#include "ui/run/joystick/joystick_button.h"
#include "ui/run/joystick/tutorial_joystick_controller.h"

namespace dravelund {

void RegisterRunUiTypes() {
    Types::Add<InfinityAnimationController, JoystickButton, SwipeInputReader, TutorialJoystickController>();
    Types::Add<GameMobilePrefabRegistry, GameStandalonePrefabRegistry>();
}

} // namespace dravelund

#include "ui/run/run_ui_types.h"

#include "gameplay/combat/input/swipe_input_reader.h"
#include "ui/run/effects/arena_spawner_view.h"
#include "ui/run/effects/flash_image_transition.h"
#include "ui/run/effects/lives_view.h"
#include "ui/run/effects/orbiting_parts_view.h"
#include "ui/run/effects/player_dash_vfx_controller.h"
#include "ui/run/game_prefab_registry.h"
#include "ui/run/hud/hud_types.h"
#include "ui/run/joystick/infinity_animation_controller.h"
#include "ui/run/joystick/joystick_button.h"
#include "ui/run/joystick/tutorial_joystick_controller.h"

namespace dravelund {

void RegisterRunUiTypes() {
    Types::Add<InfinityAnimationController, JoystickButton, SwipeInputReader, TutorialJoystickController>();
    Types::Add<ArenaSpawnerView, ColdEmbraceShieldView, FlashImageTransition, LivesView, LiveView,
               PlayerDashVfxController, RageChargesView>();
    Types::Add<GameMobilePrefabRegistry, GameStandalonePrefabRegistry>();
    RegisterHudTypes();
}

} // namespace dravelund

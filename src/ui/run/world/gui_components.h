#pragma once

#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

// The gui world's own records: the run's timers and the cooldown bars of the HUD's ability cells.
namespace dravelund {

namespace engine {
class Transform;
}
class GuiTimer;

// One per timer made in the run; they last as long as the world.
struct DepletingTimerComponent {
    Ref<GuiTimer> Timer;
    int TotalTime = 0; // Seconds of the scenario clock.
};

// One per ability cell in use while it is on.
struct InventoryAbilityElementComponent {
    Ref<Transform> CooldownBar;
    Entity AbilityEntity; // In the game world.
};

} // namespace dravelund

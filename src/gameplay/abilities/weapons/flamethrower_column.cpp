/*
 * Runs one loop for as long as the entity lives, firing the shared flamethrower logic in a new
 * random direction each time. SetupEntity starts the loop and OnDestroyEntity stops it. The
 * direction is in local space, so a stream sweeps along with the turning column.
 */
#include "gameplay/abilities/weapons/flamethrower_column.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/weapons/flamethrower_weapon_logic.h"

namespace dravelund {

namespace {

// About 344 degrees, just short of a full turn.
constexpr float WidestTurn = 6; // radians

} // namespace

void FlamethrowerColumnEntityComponent::Describe(Fields& fields) {
    fields("flamethrowerLogic", _flamethrowerLogic).Required();
    fields("rotationSpeed", _rotationSpeed);
}

void FlamethrowerColumnEntityComponent::SetupEntity(Entity entity) {
    entity.Get<RotationComponent>();
    entity.Get<TorqueComponent>().Speed = _rotationSpeed;
    StartRoutine(Breathe(entity));
}

void FlamethrowerColumnEntityComponent::OnDestroyEntity() {
    BaseEntityComponent::OnDestroyEntity();
    StopAllRoutines();
}

Routine FlamethrowerColumnEntityComponent::Breathe(Entity entity) {
    co_await NextFrame();
    while (entity.IsAlive()) {
        const Vec2 direction = RotateVector({0, 1}, Random::Range(0.f, WidestTurn));
        _flamethrowerLogic->ShootInDirection(entity, 0, direction, true);
        // ShootInDirection returns at once, so this wait is what keeps the streams from piling up.
        co_await TimeTracker::WaitForSeconds(_flamethrowerLogic->Duration());
    }
}

} // namespace dravelund

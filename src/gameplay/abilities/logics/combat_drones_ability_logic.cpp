/*
 * Creates drones at the owner's pivot and takes each through growing, wandering, hiding and
 * destruction in a routine of its own. Execute builds a drone and starts Live, which sets up the
 * brain once the growth is over, awaits Wander, then Hide, and publishes the destroy event last.
 * The routines place the drone directly, frame by frame. They read the fields of this logic after
 * their waits, so it must outlive them, and they check for dead entities on resuming.
 */
#include "gameplay/abilities/logics/combat_drones_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/logics/summons.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_brain.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/view_components.h"

#include <algorithm>

namespace dravelund {

namespace {

// In seconds. Caps a single flight, and is also the flight time when the speed is zero.
constexpr float LongestFlight = 2;
constexpr int MostHoversInARow = 10;

// Half the height above the owner's position, so a height of 2 gives a point 1 above it. Without a
// HeightComponent it is the position itself.
Vec2 PivotOf(Entity owner) {
    const auto* height = owner.TryGet<HeightComponent>();
    return owner.Get<PositionComponent>().Position() + Vec2(0, 0.5f * (height ? height->Height : 0));
}

Vec2 Position(Entity entity) {
    return entity.Get<PositionComponent>().Position();
}

void Place(Entity entity, Vec2 position) {
    entity.Get<PositionComponent>().SetPosition(position);
}

// Each axis on its own: a square, not a disc.
Vec2 Jitter(Vec2 around, float spread) {
    return around + Vec2(Random::Range(-spread, spread), Random::Range(-spread, spread));
}

// Quadratic curve whose weights add up to 1. At p = 0.5 they are 0.25, 0.5 and 0.25, so the
// control point bends the path without lying on it.
Vec2 Bezier(Vec2 start, Vec2 control, Vec2 end, float p) {
    const float q = 1 - p;
    return q * q * start + 2 * q * p * control + p * p * end;
}

} // namespace

void CombatDronesAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("dronesCount", _dronesCount).AtLeast(1);
    fields("droneLifetime", _droneLifetime).AtLeast(0);
    fields("droneAttackRadius", _droneAttackRadius).AtLeast(0);
    fields("appearDuration", _appearDuration).AtLeast(0);
    fields("wanderSpeedMlt", _wanderSpeedMlt).AtLeast(0);
    fields("wanderRadius", _wanderRadius).AtLeast(0);
    // Kept above zero because it also sets the hover budget in Wander: at zero the hover loop
    // would not run at all.
    fields("wanderIdleDuration", _wanderIdleDuration).AtLeast(0.01f);
    fields("hideDuration", _hideDuration).AtLeast(0);
    fields("droneTemplate", _droneTemplate).Required();
    fields("scale", _scale).AtLeast(0);
    fields("combatDroneAnimations", _combatDroneAnimations).Required();
    fields("combatDroneAiBrain", _combatDroneAiBrain).Required();
}

void CombatDronesAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    for (int drone = 0; drone < _dronesCount; ++drone)
        Start(owner.World(), Live(owner, CreateDrone(owner)));
}

Entity CombatDronesAbilityLogic::CreateDrone(Entity owner) const {
    const Vec2 pivot = PivotOf(owner);
    const Entity drone = EntityFactory::CreateEmptyEntity();
    const Ref<SpriteRenderer> renderer = Instantiate(_droneTemplate);
    AddSceneObjectRef(drone, renderer->GetObject(), true);
    AddTransformComponents(drone, pivot, renderer->GetObject().GetTransform());

    // The radius is stored squared: the default of 5 becomes 25.
    drone.Set(CombatDroneEntityComponent{owner, _droneAttackRadius * _droneAttackRadius});
    // Get adds a component that is missing, so a bare call like this one attaches it with its
    // defaults.
    drone.Get<VelocityComponent>();
    drone.Get<FrictionComponent>().SetValue(0.9f);
    drone.Get<AppliedForceComponent>();
    // Starts at nothing, so the drone does not show at full size before Live begins its growth.
    drone.Get<ScaleComponent>().SetScale(0);
    drone.Get<QuadrantItem>();
    drone.Get<DestroyOnExitWorldSpaceTag>();
    drone.Get<FacingDirectionComponent>().SetFacingDirection(drone, FacingDirection::Right);
    AddSpriteRendererReferenceComponent(drone, *renderer, Color(1, 1, 1, 1));
    drone.Set(CharacterAnimatorComponent{_combatDroneAnimations});
    drone.Get<SheetAnimationComponent>();
    GiveSummonStats(owner, drone, 1);
    drone.Set(MovementLogicComponent{MovementSpace::Air, true});
    drone.Get<AbilitiesUsageStatisticsComponent>();
    drone.Get<AiTargetComponent>();
    drone.Get<SelectClosestTargetCommand>();
    return drone;
}

Routine CombatDronesAbilityLogic::Live(Entity owner, Entity drone) const {
    drone.Get<ScaleComponent>().SetScale(1);
    drone.Set(ScaleSplineComponent{{0, _scale}, {0, _appearDuration}});
    co_await TimeTracker::WaitForSeconds(_appearDuration);
    if (drone.IsDead()) co_return;
    // Set up only after the appearance, so the brain does not drive a drone that is still growing.
    _combatDroneAiBrain->SetupEntity(drone);
    co_await Wander(owner, drone);
    // With the owner dead there is nothing to fly back to, so Hide is skipped and the drone is
    // destroyed straight away.
    if (drone.IsAlive() && owner.IsAlive()) co_await Hide(owner, drone);
    if (drone.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(drone);
}

Routine CombatDronesAbilityLogic::Wander(Entity owner, Entity drone) const {
    const auto* ownerSpeed = owner.TryGet<SpeedComponent>();
    // Read once for the whole stay: later changes to the owner's speed do not reach drones already
    // out. An owner without a SpeedComponent gives 0.
    const float speed = (ownerSpeed ? ownerSpeed->GetClampedValue() : 0) * _wanderSpeedMlt;
    bool first = true;
    for (float lifetime = _droneLifetime; lifetime > 0; first = false) {
        if (drone.IsDead() || owner.IsDead()) co_return;
        Vec2 start = Position(drone);
        // Drones are all created at the same pivot; this shift of the first start spreads them
        // apart.
        if (first) start = Jitter(start, 0.5f);
        Vec2 ownerAt = Position(owner);
        const bool follow = Length(start - ownerAt) > 2 * _wanderRadius;
        const Vec2 away = ownerAt - start;
        // A drone left behind aims where the owner will be in two seconds at its present velocity.
        // Otherwise it crosses to the far side: with the owner at (0, 0), the drone at (-1.5, 0)
        // and a radius of 1, the base is (1, 0).
        const Vec2 base = follow ? ownerAt + 2.f * owner.Get<VelocityComponent>().Velocity
                                 : ownerAt + _wanderRadius * UnitOrZero(away);
        const Vec2 end = Jitter(base, follow ? 2.f : 1.f);
        const Vec2 control = Jitter(ownerAt, 5);
        // Based on the straight distance, not the length of the curve. A distance of 3 at speed 6
        // takes 0.5 seconds; 10 at speed 2 would take 5 and is cut to 2.
        float duration = speed > 0 ? std::min(Length(end - start) / speed, LongestFlight) : LongestFlight;
        drone.Set(LookAtCommand{end});

        for (float t = 0; t < duration; t += Time::Delta()) {
            float p = t / duration;
            // Leaves fast and arrives gently: halfway through the time, p is 0.875. First flights
            // and catch-up flights keep an even pace.
            if (!first && !follow) p = 1 - (1 - p) * (1 - p) * (1 - p);
            Place(drone, Bezier(start, control, end, p));
            co_await TimeTracker::CoroutineYield();
            if (drone.IsDead()) co_return;
        }

        // The flight loop ends before p reaches 1, so the resting place is read back instead of
        // taken from end.
        const Vec2 landing = Position(drone);
        // Hovers in slices while the owner stays within 1.5 radii of the landing. With the default
        // idle of 2 the budget is 20 seconds, or ten slices.
        for (float idle = MostHoversInARow * _wanderIdleDuration;
             idle > 0 && Length(ownerAt - landing) < 1.5f * _wanderRadius; idle -= _wanderIdleDuration) {
            ownerAt = Position(owner);
            co_await TimeTracker::WaitForSeconds(_wanderIdleDuration);
            if (owner.IsDead()) co_return;
            duration += _wanderIdleDuration;
        }
        // Flight and hovering both use up the lifetime: 5 seconds less a 1-second flight and one
        // 2-second hover leaves 2. It is tested only between rounds, so a round under way may
        // outlast it.
        lifetime -= duration;
    }
}

Routine CombatDronesAbilityLogic::Hide(Entity owner, Entity drone) const {
    const Vec2 from = Position(drone);
    co_await TweenExtensions::Progress(_hideDuration, [=](float progress) {
        // The tween keeps calling after a death, so each step must check both entities for itself.
        if (drone.IsDead() || owner.IsDead()) return;
        // The pivot is read anew at each step, so the drone homes in on a moving owner. From (0,
        // 0) towards a pivot at (4, 2), half progress gives (2, 1).
        Place(drone, from + (PivotOf(owner) - from) * progress);
        drone.Get<ScaleComponent>().SetScale(1 - progress);
    });
}

} // namespace dravelund

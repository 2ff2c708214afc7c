/*
 * Starts the bursts of a weapon and works out the points they aim at. Execute leads to Shoot,
 * which runs the weapon's Fire as a routine on the owner's world. Fire makes its projectiles
 * through Launch, or through Make with an announcement of its own, and it is the announcement that
 * credits a projectile to its ability instance. The static helpers turn facing, movement, aiming
 * or a target list into aims for Fire.
 */
#include "gameplay/abilities/base_weapon_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace {

constexpr float AimDistance = 5;
constexpr float StandingAimDistance = 7;
constexpr float LeastMovingSpeed = 0.1f;

Vec2 LastStep(Entity hero) {
    return hero.Get<InputMovementDirectionComponent>().LastNoneZeroNormalizedDirection;
}

} // namespace

void BaseWeaponLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("baseDamageIncrease", _baseDamageIncrease);
}

void BaseWeaponLogic::Shoot(Entity owner, Targets targets, float verticalOffset) {
    if (owner.IsAlive()) Start(owner.World(), Fire(owner, std::move(targets), verticalOffset));
}

Entity BaseWeaponLogic::Launch(BaseProjectileData& projectile, Entity owner, Vec2 from, Vec2 to,
                               float velocityMultiplier) {
    const Entity entity = Make(projectile, owner, from, to, velocityMultiplier);
    InvokeProjectileCreation(entity);
    return entity;
}

Entity BaseWeaponLogic::Make(BaseProjectileData& projectile, Entity owner, Vec2 from, Vec2 to,
                             float velocityMultiplier) const {
    return projectile.CreateProjectile(owner, from, to, velocityMultiplier, _baseDamageIncrease);
}

Vec2 BaseWeaponLogic::GetFacingDirectionPosition(Entity owner, float verticalOffset, float range,
                                                 bool oppositeDirection) {
    // An owner at (0, 0) that faces right, with an offset of 0.5 and a range of 7, gives (7, 0.5),
    // or (-7, 0.5) in the opposite direction.
    return MuzzleOf(owner, verticalOffset) + FacingOf(owner) * (oppositeDirection ? -range : range);
}

Vec2 BaseWeaponLogic::GetTargetPositionInMovementDirection(Entity owner, float verticalOffset) {
    const Vec2 muzzle = MuzzleOf(owner, verticalOffset);
    // The hero test comes first so that the input component is not read on other owners. A zero
    // vector means that no step has been recorded yet, and the velocity decides instead.
    if (owner == AbilityRun::Of(owner).Worlds->Hero() && LastStep(owner) != Vec2())
        return muzzle + LastStep(owner) * AimDistance;

    const Vec2 velocity = owner.Get<VelocityComponent>().Velocity;
    // The threshold also keeps the division below away from a zero length. A velocity of (6, 8)
    // has length 10 and puts the point (3, 4) from the muzzle.
    if (std::abs(velocity.x) > LeastMovingSpeed || std::abs(velocity.y) > LeastMovingSpeed)
        return muzzle + velocity / Length(velocity) * AimDistance;
    return GetFacingDirectionPosition(owner, verticalOffset, StandingAimDistance, false);
}

std::optional<int> BaseWeaponLogic::GetRandomTargetIndexInRange(float minRange, float maxRange,
                                                                const Targets& targets) {
    // Shuffling first makes the first match a random pick. The index returned refers to the new
    // order, so use it on this same list before anything reorders it.
    Shuffle(targets);
    for (int index = 0; index < targets.Count(); ++index) {
        const float sqrDistance = targets[index].SqrDistanceToTarget;
        // Comparing squares avoids a root but needs ranges that are not negative. Ranges of 2 and
        // 5 accept squared distances between 4 and 25, both ends excluded.
        if (sqrDistance > minRange * minRange && sqrDistance < maxRange * maxRange) return index;
    }
    return std::nullopt;
}

void BaseWeaponLogic::FillTargetPositionInTargetDirection(Entity owner, float verticalOffset, std::span<Vec2> positions,
                                                          Vec2 targetDirection) {
    // The vertical offset is part of the vector that is turned. For four points, direction (1, 0)
    // and offset 0.5, the first lies at (5, 0.5) from the owner and the second at (-0.5, 5).
    const Vec2 first = targetDirection * AimDistance + Vec2(0, verticalOffset);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float turns = static_cast<float>(i) / static_cast<float>(positions.size());
        positions[i] = PositionOf(owner) + RotateVector(first, turns * 2 * Pi);
    }
}

void BaseWeaponLogic::FillTargetPositionInAimingDirection(Entity owner, float verticalOffset,
                                                          std::span<Vec2> positions) {
    const AbilityRun run = AbilityRun::Of(owner);
    // The positions keep their old contents here, so a caller with another owner must have filled
    // them already.
    if (owner != run.Worlds->Hero()) return;
    const auto* aim = owner.TryGet<InputAimingDirectionComponent>();
    // Aim last used at 10 s steers until just before 13 s; after that the last step takes over.
    const bool isAiming = aim && aim->LastNoneZeroNormalizedDirection != Vec2() &&
                          run.Clock->TotalTime() < aim->RecentUsageTime + AimingRate;
    FillTargetPositionInTargetDirection(owner, verticalOffset, positions,
                                        isAiming ? aim->LastNoneZeroNormalizedDirection : LastStep(owner));
}

} // namespace dravelund

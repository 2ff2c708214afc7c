/*
 * Holds what ability logics have in common: the vampirism setting, starting and waiting in
 * routines, and short readings of an owner's components.
 */
#include "gameplay/abilities/base_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "engine/ecs/world.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

namespace {

// The pointer is empty for a shared asset, which needs no keeping.
Routine KeepingAlive([[maybe_unused]] std::shared_ptr<BaseAbilityLogic> logic, Routine routine) {
    // The pointer lives in this coroutine's frame until the inner routine ends. A clone thus
    // survives its instance for as long as its routine still uses its fields.
    co_await routine;
}

float ProjectileCountStat(Entity owner) {
    const auto* stat = owner.TryGet<ProjectileCountComponent>();
    return stat ? stat->GetClampedValue() : 0;
}

} // namespace

void BaseAbilityLogic::Describe(Fields& fields) {
    fields("hasVampirism", _hasVampirism);
    fields("vampirismValue", _vampirismValue).Between(0, 100);
}

void BaseAbilityLogic::OnAbilityEquip(Entity, Entity abilityEntity) {
    // The hook runs on the shared asset, so the value goes onto the instance's entity and not into
    // the logic.
    if (_hasVampirism && _vampirismValue > 0) abilityEntity.Set(VampirismComponent(_vampirismValue));
}

void BaseAbilityLogic::Start(EcsWorld& world, Routine routine) {
    // shared_from_this would throw for a logic that no shared pointer owns; locking the weak
    // pointer gives an empty one instead.
    world.StartRoutine(KeepingAlive(weak_from_this().lock(), std::move(routine)));
}

Task<bool> BaseAbilityLogic::Survives(Entity entity, float seconds) {
    co_await TimeTracker::TaskWaitForSeconds(seconds);
    co_return entity.IsAlive();
}

Vec2 BaseAbilityLogic::PositionOf(Entity entity) {
    return entity.Get<PositionComponent>().Position();
}

Vec2 BaseAbilityLogic::FacingOf(Entity entity) {
    return FacingDirectionComponent::DirectionToFloat2(entity.Get<FacingDirectionComponent>().FacingDirection());
}

int BaseAbilityLogic::ExtraProjectiles(Entity owner) {
    return ToInt(ProjectileCountStat(owner));
}

int BaseAbilityLogic::ExtraProjectilesRounded(Entity owner) {
    // A stat of 1.6 counts as 2 here but as 1 in ExtraProjectiles, while 2.5 gives 2 in both.
    return ToInt(RoundToDecimal(ProjectileCountStat(owner), 0));
}

} // namespace dravelund

/*
 * Builds a breakable egg as an entity and runs its hatching. CreateEggEntity puts position,
 * collider, health, team and visuals on a new entity tied to this component's scene object, then
 * starts HatchCoroutine. The routine swells the object over the hatch time and, if the egg still
 * lives at the end, raises its death and publishes a spawn of enemies. An egg that dies earlier
 * yields none.
 */
#include "gameplay/abilities/bosses/vagrant_egg.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/view_components.h"
#include "kit/view/view_events.h"

namespace dravelund {

void VagrantEgg::Describe(Fields& fields) {
    fields("colliderSettings", _colliderSettings);
    fields("spriteRenderer", _spriteRenderer).Required();
    fields("eggAnimations", _eggAnimations).Required();
    fields("targetScale", _targetScale).Positive();
    fields("healthBar", _healthBar);
    fields("width", _width).Positive();
    fields("healthBarYOffset", _healthBarYOffset);
}

Entity VagrantEgg::CreateEggEntity(EcsWorld& world, Vec2 spawnPosition, TeamEnum team, float hatchTime, float health,
                                   AssetRef<EnemyData> enemyData, int spawnCount) {
    const Entity egg = world.NewEntity();
    GetTransform().SetPosition2D(spawnPosition);
    egg.Set(PositionComponent(spawnPosition));
    AddSceneObjectRef(egg, GetObject(), true);
    SetupCollider(egg);
    SetupHealth(egg, health);
    egg.Set(TeamComponent{team});
    SetupVisual(egg);
    // Get adds a component that is absent, so the bare call is enough to tag the egg. An egg of
    // another team has only its TeamComponent.
    if (team == TeamEnum::Enemy) egg.Get<EnemyTag>();
    StartRoutine(HatchCoroutine(egg, hatchTime, enemyData, spawnCount));
    return egg;
}

void VagrantEgg::SetupCollider(Entity e) const {
    e.Get<QuadrantItem>();
    EntityFactory::AddCircleColliderComponent(e,
                                              {.Radius = _colliderSettings.Radius, .Offset = _colliderSettings.Offset});
}

void VagrantEgg::SetupHealth(Entity e, float health) const {
    // Only the raw value: the default stays zero, so a share of it, such as the stage's extra enemy health, adds
    // nothing to an egg.
    e.Get<MaxHealthComponent>().SetRawValue(health);
    // Current health starts equal to the maximum, so the egg begins undamaged.
    e.Get<HealthComponent>().CurrentHealth = health;
    if (_healthBar) e.Set(CreateHealthBarEvent{_healthBarYOffset, _width, 0.5f, {185 / 255.f, 0, 0, 1}});
}

void VagrantEgg::SetupVisual(Entity e) {
    SwitchCurrentAnimation(e.Get<SheetAnimationComponent>(), _eggAnimations->IdleAnimation());
    e.Set(CharacterAnimatorComponent{_eggAnimations});
    // The object's one renderer serves both the sprite reference and the emissive component.
    AddSpriteRendererReferenceComponent(e, *_spriteRenderer, Color::White);
    e.Set(EmissiveRendererComponent{_spriteRenderer});
    e.Get<FacingDirectionComponent>().SetFacingDirection(e, FacingDirection::Right);
}

Routine VagrantEgg::HatchCoroutine(Entity egg, float hatchDuration, AssetRef<EnemyData> enemyData, int spawnCount) {
    // The swelling ends slightly before the full hatch time: 5 seconds give 4.95. A hatch time of
    // 0 skips the loop, so t / duration does not divide by zero.
    const float duration = hatchDuration * 0.99f;
    for (float t = 0; t < duration; t += Time::Delta()) {
        // Scale grows evenly from 1: with a target of 2, half the duration gives 1.5.
        GetTransform().SetLocalScale(Vec3(Lerp(1.f, _targetScale, std::clamp(t / duration, 0.f, 1.f))));
        co_await TimeTracker::CoroutineYield();
    }
    // The egg may have been broken during the waits, and its entity must be alive for the reads
    // below.
    if (egg.IsDead()) co_return;
    const Vec2 position = egg.Get<PositionComponent>().Position();
    // Death goes through an event, which leaves the entity usable for the AbilityRun lookup below.
    egg.Get<DeathEvent>();
    // Count and the number of positions must agree, so the loop adds one scattered point for each
    // enemy. A count of 0 still publishes the event, with an empty list.
    SpawnEnemyEvent spawn{.EnemyData = enemyData, .Count = spawnCount};
    for (int i = 0; i < spawnCount; ++i)
        spawn.SpawnPositions.push_back(RandomOffset(position, 1));
    Globals<SpawnEnemyEvent>::PublishDelayed(AbilityRun::Of(egg).Worlds->ScenarioWorld(), std::move(spawn));
}

} // namespace dravelund

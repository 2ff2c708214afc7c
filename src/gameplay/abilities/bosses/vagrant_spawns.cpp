/*
 * Two boss abilities that bring in enemies, one through an egg and one through a falling bomb.
 * Both need a target to be present, though neither aims at it. The egg does its own hatching once
 * created, while the bomb ability prepares its SpawnEnemyEvent at firing and publishes it from the
 * projectile's landing callback.
 */
#include "gameplay/abilities/bosses/vagrant_spawns.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/team.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/abilities/bosses/vagrant_egg.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/combat/run_events.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

void SpawnEggAbility::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("eggTemplate", _eggTemplate).Required();
    fields("offset", _offset);
    fields("enemyData", _enemyData).Required();
    fields("spawnCount", _spawnCount).AtLeast(0);
    fields("hatchTime", _hatchTime).AtLeast(0);
    fields("eggHealth", _eggHealth).Positive();
}

void SpawnEggAbility::Execute(Entity owner, Targets targets) {
    if (targets.IsEmpty() || owner.IsDead()) return;
    const Vec2 position = PositionOf(owner) + Vec2(FacingOf(owner).x * _offset.x, _offset.y);
    // An owner without a team lays a Neutral egg, which CreateEggEntity leaves without the
    // EnemyTag.
    const auto* team = owner.TryGet<TeamComponent>();
    Instantiate(_eggTemplate)
        ->CreateEggEntity(owner.World(), position, team ? team->Team : TeamEnum::Neutral, _hatchTime, _eggHealth,
                          _enemyData, _spawnCount);
}

void SpawnBombAbility::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("enemyData", _enemyData).Required();
    fields("spawnCount", _spawnCount).AtLeast(0);
    fields("bombTemplate", _bombTemplate).Required();
}

Routine SpawnBombAbility::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    const Ref<const RunWorlds> worlds = AbilityRun::Of(owner).Worlds;
    // The aim is a random point round the hero as he stands at firing, so the bomb does not follow
    // him afterwards.
    const Vec2 start = RandomOffset(worlds->Hero().Get<PositionComponent>().Position(), 5);
    const Entity bomb = EntityFactory::CreateEmptyEntity();
    const Ref<FallingMissileProjectileController> controller = Instantiate(_bombTemplate);
    // The entity is parked far away at first; the controller is given the real point by
    // SetProjectile below.
    AddTransformComponents(bomb, {-1000, -1000}, controller->GetTransform());
    bomb.Get<RotationComponent>();
    AddSceneObjectRef(bomb, controller->GetObject(), true);
    controller->SetProjectile(bomb, start, start);

    // Positions are chosen now, round the aimed point, one for each enemy, and kept in the event
    // until the landing.
    SpawnEnemyEvent spawn{.EnemyData = _enemyData, .Count = _spawnCount};
    for (int i = 0; i < _spawnCount; ++i)
        spawn.SpawnPositions.push_back(RandomOffset(start, 3));
    // The callback outlives this routine, so it must capture worlds and spawn by value; references
    // to the locals would dangle.
    controller->OnLand.Subscribe(
        &*controller, [worlds, spawn] { Globals<SpawnEnemyEvent>::PublishDelayed(worlds->ScenarioWorld(), spawn); });
}

} // namespace dravelund

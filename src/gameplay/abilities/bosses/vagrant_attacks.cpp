#include "gameplay/abilities/bosses/vagrant_attacks.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/team.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/bosses/vagrant_egg.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/projectiles/airstrike.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/combat/entity_factory_extensions.h"
#include "gameplay/combat/lifetime/lifetime_components.h"
#include "gameplay/combat/projectiles/damage_zone.h"
#include "presentation/vfx/vfx_events.h"
#include "presentation/view/view_components.h"
#include "scenario/scenario_events.h"

namespace dravelund {
namespace {

float HeightOf(Entity entity) {
    const auto* height = entity.TryGet<HeightComponent>();
    return height ? height->Height : 0;
}

void Caution(EffectTypeEnum type, Vec2 position, float lifetime, float scale) {
    Globals<CreateCautionEffectEvent>::Publish(WorldProvider::GameWorld(), {type, position, lifetime, scale});
}

// The unit vector from one to the other, or none when they stand on one point.
std::optional<Vec2> Towards(Vec2 from, Vec2 to) {
    const Vec2 delta = to - from;
    if (SqrLength(delta) == 0) return std::nullopt;
    return delta / Length(delta);
}

} // namespace

void AirstrikeAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("airstrikeProjectile", _airstrikeProjectile).Required();
    fields("amountOfMissiles", _amountOfMissiles).AtLeast(1);
    fields("dispersion", _dispersion).AtLeast(0);
    fields("cautionEffectScale", _cautionEffectScale).Positive();
}

Routine AirstrikeAbilityLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    const Entity target = targets.Nearest().Entity;
    for (int i = 0; i < _amountOfMissiles && owner.IsAlive() && target.IsAlive(); ++i) {
        const float range = Random::Value() < 0.3f ? 2 : _dispersion;
        const Vec2 landing = RandomOffset(PositionOf(target), range);
        ShootSingleAt(landing, owner, HeightOf(owner));
        Caution(EffectTypeEnum::OnGround, landing, 2, _cautionEffectScale);
        co_await TimeTracker::WaitForSeconds(TIME_TO_SHOOT_ALL / static_cast<float>(_amountOfMissiles));
    }
}

void AirstrikeAbilityLogic::ShootSingleAt(Vec2 position, Entity owner, float verticalOffset) {
    if (owner.IsDead()) return;
    Launch<AirstrikeProjectileController>(
        *_airstrikeProjectile, owner,
        [](AirstrikeProjectileController& controller, Entity) { controller.Setup(false); },
        PositionOf(owner) + Vec2(0, verticalOffset), position);
}

void VagrantAttackAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("damage", _damage).AtLeast(0);
    fields("damageZoneRadius", _damageZoneRadius).Positive();
    fields("damageZoneDelay", _damageZoneDelay).AtLeast(0);
    fields("offset", _offset);
    fields("pushForce", _pushForce);
}

void VagrantAttackAbilityLogic::Execute(Entity owner, Targets targets) {
    if (owner.IsDead()) return;
    CreateCautionEffect(owner);
    if (targets.IsEmpty() || targets.Nearest().Entity.IsDead()) return;
    const Entity target = targets.Nearest().Entity;
    Start(CreateDamagePart(owner, target));
    // Standing on the hero, it does not lunge.
    if (const auto direction = Towards(PositionOf(owner), PositionOf(target))) PushTowardsTarget(owner, *direction);
}

void VagrantAttackAbilityLogic::CreateCautionEffect(Entity entity) {
    Caution(EffectTypeEnum::Sign, PositionOf(entity) + Vec2(0, HeightOf(entity)), 1, 1);
}

Routine VagrantAttackAbilityLogic::CreateDamagePart(Entity entity, Entity target) const {
    co_await TimeTracker::WaitForSeconds(_damageZoneDelay);
    if (entity.IsDead() || target.IsDead()) co_return;
    const Vec2 position = PositionOf(entity);
    const Vec2 direction = Towards(position, PositionOf(target)).value_or(FacingOf(entity));
    const Entity zone = CreateDamageZone(entity, position + direction * _offset, _damage, _damageZoneRadius);
    zone.Set(LifetimeComponent{1});
}

void VagrantAttackAbilityLogic::PushTowardsTarget(Entity entity, Vec2 dirNorm) const {
    entity.Set(GForceComponent{dirNorm * _pushForce, Easing::Linear, 0, _damageZoneDelay});
}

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
    const auto* team = owner.TryGet<TeamComponent>();
    Instantiate(_eggTemplate)
        ->CreateEggEntity(position, team ? team->Team : TeamEnum::Neutral, _hatchTime, _eggHealth, _enemyData,
                          _spawnCount);
}

void SpawnBombAbility::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("enemyData", _enemyData).Required();
    fields("spawnCount", _spawnCount).AtLeast(0);
    fields("bombTemplate", _bombTemplate).Required();
}

Routine SpawnBombAbility::Fire(Entity, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    const Vec2 start = RandomOffset(WorldProvider::Hero().Get<PositionComponent>().Position(), 5);
    const Entity bomb = EntityFactory::CreateEmptyEntity();
    const Ref<FallingMissileProjectileController> controller = Instantiate(_bombTemplate);
    AddTransformComponents(bomb, {-1000, -1000}, controller->GetTransform());
    bomb.Get<RotationComponent>();
    AddSceneObjectRef(bomb, controller->GetObject(), true);
    controller->SetProjectile(bomb, start, start);

    SpawnEnemyEvent spawn{.EnemyData = _enemyData, .Count = _spawnCount};
    for (int i = 0; i < _spawnCount; ++i)
        spawn.SpawnPositions.push_back(RandomOffset(start, 3));
    controller->OnLand.Subscribe(
        &*controller, [spawn] { Globals<SpawnEnemyEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), spawn); });
}

} // namespace dravelund

/*
 * Drives two attacks: a volley of missiles that keeps up with the hero, and a lunge followed by a
 * delayed damage zone. The volley picks its target once, then marks and launches missiles singly
 * until either side dies. The lunge shows its warning, starts the damage routine and pushes the
 * boss, all in one call. The damage routine then waits, and places its zone from the positions
 * that hold after the wait.
 */
#include "gameplay/abilities/bosses/vagrant_attacks.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/airstrike.h"
#include "gameplay/combat/projectiles/damage_zone.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/vfx/vfx_events.h"
#include "kit/view/view_components.h"

namespace dravelund {
namespace {

// An entity without the component counts as having no height.
float HeightOf(Entity entity) {
    const auto* height = entity.TryGet<HeightComponent>();
    return height ? height->Height : 0;
}

void Caution(EcsWorld& world, EffectTypeEnum type, Vec2 position, float lifetime, float scale) {
    Globals<CreateCautionEffectEvent>::Publish(world, {type, position, lifetime, scale});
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
    // Fire divides the volley's whole time by this number, hence the lower bound of one.
    fields("amountOfMissiles", _amountOfMissiles).AtLeast(1);
    fields("dispersion", _dispersion).AtLeast(0);
    fields("cautionEffectScale", _cautionEffectScale).Positive();
}

Routine AirstrikeAbilityLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    const Entity target = targets.Nearest().Entity;
    for (int i = 0; i < _amountOfMissiles && owner.IsAlive() && target.IsAlive(); ++i) {
        // About three shots in ten use a range of 2 whatever the dispersion field says.
        const float range = Random::Value() < 0.3f ? 2 : _dispersion;
        // The target's position is read for each missile, so the volley follows a moving hero.
        const Vec2 landing = RandomOffset(PositionOf(target), range);
        ShootSingleAt(landing, owner, HeightOf(owner));
        Caution(owner.World(), EffectTypeEnum::OnGround, landing, 2, _cautionEffectScale);
        // The time is shared out evenly, so 4 missiles each take a quarter of it. This wait does
        // not look at either entity; the loop condition does that once it is over.
        co_await TimeTracker::TaskWaitForSeconds(TIME_TO_SHOOT_ALL / static_cast<float>(_amountOfMissiles));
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
    // Comes before the target check, so the warning shows even when no attack follows.
    CreateCautionEffect(owner);
    if (targets.IsEmpty() || targets.Nearest().Entity.IsDead()) return;
    const Entity target = targets.Nearest().Entity;
    Start(owner.World(), CreateDamagePart(owner, target));
    // Standing on the hero, it does not lunge.
    if (const auto direction = Towards(PositionOf(owner), PositionOf(target))) PushTowardsTarget(owner, *direction);
}

void VagrantAttackAbilityLogic::CreateCautionEffect(Entity entity) {
    Caution(entity.World(), EffectTypeEnum::Sign, PositionOf(entity) + Vec2(0, HeightOf(entity)), 1, 1);
}

Routine VagrantAttackAbilityLogic::CreateDamagePart(Entity entity, Entity target) const {
    co_await TimeTracker::TaskWaitForSeconds(_damageZoneDelay);
    // Either may have died during the wait, so both are checked again before their positions are
    // read.
    if (entity.IsDead() || target.IsDead()) co_return;
    const Vec2 position = PositionOf(entity);
    // On the same point as the hero there is no direction between them, so the facing decides
    // where the zone goes.
    const Vec2 direction = Towards(position, PositionOf(target)).value_or(FacingOf(entity));
    // With the boss at (0, 0), the hero at (3, 4) and an offset of 2, the zone is centred on (1.2,
    // 1.6).
    const Entity zone = CreateDamageZone(entity, position + direction * _offset, _damage, _damageZoneRadius);
    zone.Set(LifetimeComponent{1});
}

void VagrantAttackAbilityLogic::PushTowardsTarget(Entity entity, Vec2 dirNorm) const {
    // `dirNorm` has to be of unit length for `_pushForce` alone to set the strength. The push is
    // given the same delay that the damage routine waits.
    entity.Set(GForceComponent{dirNorm * _pushForce, Easing::Linear, 0, _damageZoneDelay});
}

} // namespace dravelund

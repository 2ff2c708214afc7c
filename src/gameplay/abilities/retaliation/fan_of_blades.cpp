/*
 * Equipping marks the holder with a component that points at this asset, and unequipping removes
 * it. ShootAt then takes the holder and a target and builds one blade aimed at it.
 */
#include "gameplay/abilities/retaliation/fan_of_blades.h"

#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "kit/audio/audio_clip_data.h"

namespace dravelund {

void FanOfBladesAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("projectile", _projectile).Required();
    fields("hitClip", _hitClip);
}

void FanOfBladesAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    owner.Set(HasFanOfBladesComponent{*this});
}

void FanOfBladesAbilityLogic::OnAbilityUnequip(Entity owner) {
    BaseAbilityLogic::OnAbilityUnequip(owner);
    owner.Del<HasFanOfBladesComponent>();
}

Entity FanOfBladesAbilityLogic::ShootAt(Entity owner, Entity target) {
    if (owner.IsDead() || target.IsDead()) return {};
    const Vec2 origin = PositionOf(owner) + Vec2(0, 0.5f);
    const Vec2 toTarget = PositionOf(target) - origin;
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (toTarget == Vec2()) return {};
    const Vec2 direction = glm::normalize(toTarget);
    // With the origin at (0, 0.5) and the target at (3, 0.5) the direction is (1, 0), and the
    // blade starts at (-1, 0.5).
    const Entity blade = _projectile->CreateProjectile(owner, origin - direction, origin, 1, 0);
    // Set before the creation is announced, so that whatever reacts to it finds the clip in place.
    blade.Set(HitAudioComponent{_hitClip});
    InvokeProjectileCreation(blade);
    return blade;
}

} // namespace dravelund

/*
 * Launches one hit zone at an offset from the boss that is mirrored by its facing, and finishes
 * without waiting.
 */
#include "gameplay/abilities/bosses/spike_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"

namespace dravelund {

void SpikeAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("offset", _offset);
    fields("spikeHitProjectileData", _spikeHitProjectileData).Required();
}

// Its callers fire it only for a live boss.
Routine SpikeAbilityLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const Vec2 position = PositionOf(owner);
    // For a boss at (10, 3) with a facing x of -1, an offset of (2, 0.5) and a vertical offset of
    // 1 give (8, 4.5).
    const Vec2 spawn(position.x + _offset.x * FacingOf(owner).x, position.y + verticalOffset + _offset.y);
    const float radius = _zoneRadius;
    InvokeProjectileCreation(_spikeHitProjectileData->CreateProjectile<SpikeHitProjectileController>(
        owner, [radius](SpikeHitProjectileController& spike, Entity) { spike.Setup(radius); }, spawn, {0, 0}, 1,
        _baseDamageIncrease));
    // Nothing is awaited; this statement is what makes the function a coroutine.
    co_return;
}

} // namespace dravelund

#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class AudioClipData;
class ColliderPack;

// A rocket that climbs 20 units from where it is fired, comes down nose first straight onto its target, and bursts
// there. One made in the air (with its start at its target) only falls. Its own blast does the harm.
class AirstrikeProjectileController : public ProjectileController {
public:
    static constexpr float AirHeight = 20;

    void Describe(Fields& fields) override;
    void Setup(bool spawnInAir) { _spawnInAir = spawnInAir; }
    // A negative one keeps the authored fall.
    void OverrideDownTime(float duration) { _overrideDownTime = duration; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Fly(Vec2 from, Vec2 to);
    void Blast();

    Ref<ColliderPack> _damageCollider;
    Ref<engine::SpriteRenderer> _rocketRenderer;
    Ref<GameObject> _explosionAnimation; // Hidden until the blast.
    AssetRef<AudioClipData> _explosionAudio;
    float _upTime = 1;
    float _downTime = 2;

    bool _spawnInAir = false;
    float _overrideDownTime = -1;
};

class AirstrikeProjectileData
    : public ProjectileKind<AirstrikeProjectileController,
                            UnusedFields{.Speed = true, .Duration = true, .Penetration = true}> {};

} // namespace dravelund

#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

#include <functional>

namespace dravelund {

class BlizzardProjectileData;
class BlizzardZoneEffectData;

// Covers places round its owner with falling ice for a while. An owner that has the upgrade also gets, at every fifth
// completed burst, a storm over the whole screen.
class BlizzardWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr float ScatterRadius = 7;
    static constexpr float DelayBetweenZones = 0.25f;
    static constexpr int MassiveZoneEvery = 5;
    static constexpr float MassiveZoneRateFactor = 0.125f;

    void Describe(Fields& fields) override;

    // One zone, which runs on by itself. Return at once; nothing for a dead owner.
    void CreateBlizzardZoneAt(Entity owner, Vec2 position);
    void CreateMassiveZone(Entity owner);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    // Ice falls at `pointOf()` once a rate interval while the zone lasts, counted in unpaused frames. The rate runs on
    // the engine's clock, so ice that a pause held back falls at once after it.
    Routine RunZone(Entity owner, float rate, float duration, std::function<Vec2()> pointOf);
    void DropIce(Entity owner, Vec2 point);

    int _zonesCount = 1;
    float _zoneRadius = 3;
    float _timeBetweenShots = 0;
    float _duration = 0;
    bool _applyFreezeOnHit = false;
    FreezeEffectComponent _freezeEffect;
    AssetRef<BlizzardProjectileData> _projectile;
    AssetRef<BlizzardZoneEffectData> _blizzardZoneEffectData;
};

} // namespace dravelund

#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"

namespace dravelund {

class SunstrikeProjectileData;

// A beam of sun over each of several enemies: it follows its enemy while it charges, strikes, and sets it on fire.
class SunstrikeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<SunstrikeProjectileData> Projectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    float _sizeMultiplier = 1;
    FireDotModifier _fireDotModifier;
};

// Freezes every other team but bosses, in pulses that overlap, so that nothing moves until it ends.
class StopTimeWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr float Period = 0.5f;

    void Describe(Fields& fields) override;
    // Pulses every `period` seconds of the wall clock, which runs on through pauses, for the weapon's duration.
    Routine ExecutePeriod(Ref<EcsWorld> world, float period, TeamEnum ownerTeam) const;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _duration = 0;
};

} // namespace dravelund

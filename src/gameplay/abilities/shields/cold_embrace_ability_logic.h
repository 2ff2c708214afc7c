#pragma once

#include "engine/base/math.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class ColdEmbraceShieldView;
class ColdEmbraceWaveWeaponLogic;

// Adds a charge of ice to its owner's shield at each execution, up to a ceiling, and may answer a lost charge or the
// break with a freezing wave.
class ColdEmbraceAbilityLogic : public BaseAbilityLogic {
public:
    enum class WaveSpawnLogic { DoNotSpawnWave = 0, OnChargeLost = 1, OnShieldDestruction = 2 };

    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

    bool NeedToShowColdEmbraceWaveWeaponLogic() const { return _waveSpawnLogic != WaveSpawnLogic::DoNotSpawnWave; }

private:
    int _maxChargesCount = 0;
    WaveSpawnLogic _waveSpawnLogic = WaveSpawnLogic::DoNotSpawnWave;
    AssetRef<ColdEmbraceWaveWeaponLogic> _ability;
    Template<ColdEmbraceShieldView> _shieldView;
    Vec2 _coldEmbraceViewOffset;
};

} // namespace dravelund

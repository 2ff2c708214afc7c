/*
 * Each execution finds or makes the owner's shield, points its callbacks at the wave that the
 * settings call for, and asks for one more charge if there is room. The wave itself is another
 * ability, run later from inside the callback.
 */
#include "gameplay/abilities/shields/cold_embrace_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/abilities/shields/shield_entity.h"
#include "gameplay/abilities/weapons/cold_embrace_wave_weapon_logic.h"
#include "gameplay/combat/effects/shield_components.h"
#include "kit/view/orbiting_parts_view.h"

namespace dravelund {

void ColdEmbraceAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("maxChargesCount", _maxChargesCount).AtLeast(0);
    fields("waveSpawnLogic", _waveSpawnLogic);
    fields("ability", _ability);
    fields("shieldView", _shieldView);
    fields("coldEmbraceViewOffset", _coldEmbraceViewOffset);
    fields.Check([this] { return !NeedToShowColdEmbraceWaveWeaponLogic() || bool(_ability); },
                 "a wave needs its ability");
}

void ColdEmbraceAbilityLogic::Execute(Entity owner, Targets) {
    const Entity shield = FindOrCreateShield(owner, _shieldView, _coldEmbraceViewOffset);
    if (shield.IsDead()) return;
    // Both are cleared first, so that settings which answer a different moment leave no earlier
    // callback behind.
    shield.Set(OnShieldChargeLostCallback{});
    shield.Set(OnShieldBrokenCallback{});
    if (NeedToShowColdEmbraceWaveWeaponLogic()) {
        // The wave's asset outlives this copy of the logic.
        auto wave = [ability = _ability, owner] {
            // The callback can run long after this execution, when the owner may be gone.
            if (owner.IsAlive()) ability->Execute(owner, {});
        };
        if (_waveSpawnLogic == WaveSpawnLogic::OnChargeLost)
            shield.Set(OnShieldChargeLostCallback{wave});
        else
            shield.Set(OnShieldBrokenCallback{wave});
    }
    // With a ceiling of 3, a shield at 2 asks for one more and a shield at 3 for none.
    if (shield.Get<ShieldChargesComponent>().ChargesLeft < _maxChargesCount)
        shield.Get<ModifyShieldChargesEvent>().Count += 1;
}

} // namespace dravelund

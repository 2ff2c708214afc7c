#include "gameplay/actors/hero_data.h"

#include "engine/content/fields.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "presentation/animation/sheet_animation.h"

namespace dravelund {

void HeroData::Describe(Fields& fields) {
    CharacterData::Describe(fields);
    fields("descriptionKey", Description);
    fields("criticalHitChance", CriticalHitChance).Between(0, 100);
    fields("criticalHitDamageMultiplier", _criticalHitDamageMultiplierComponent);
    fields("heroAbilitiesPool", HeroAbilitiesPool).Required();
    fields("fireElementDamage", FireDamage);
    fields("coldElementDamage", ColdDamage);
    fields("magicElementDamage", MagicDamage);
    fields("bloodElementDamage", BloodDamage);
    fields("berserkAnimations", _berserkAnimations);
    fields("addAimingComponent", AddAimingComponent);
    fields("startAbilities", _startAbilities).Required();
    fields("startArtefacts", _startArtefacts).Required();
}

void HeroesRegistry::Describe(Fields& fields) {
    fields("heroes", Heroes).Required();
    fields.Check([this] { return ValidateThatHeroesAreUnique(); }, "lists a hero twice");
}

bool HeroesRegistry::ValidateThatHeroesAreUnique() const {
    return std::ranges::all_of(Heroes, [&](AssetRef<HeroData> hero) { return std::ranges::count(Heroes, hero) == 1; });
}

} // namespace dravelund

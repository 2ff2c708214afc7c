/*
 * Binds the disease settings to content fields, with their allowed ranges, and finds a disease by
 * id. DeceaseService reads these settings when it deals and treats.
 */
#include "meta/diseases/decease_configuration.h"

#include "commerce/shop/product_data.h"
#include "engine/content/fields.h"
#include "gameplay/combat/diseases/base_disease.h"

namespace dravelund {

void TreatData::Describe(Fields& fields) {
    // The chance that TryTreat cures. ViewProbability has no part in that roll.
    fields("probability", Probability).Between(0, 1);
    fields("viewProbability", ViewProbability).Between(0, 1);
    fields("purchasableItem", PurchasableItem);
}

void GetDiseaseData::Describe(Fields& fields) {
    fields("deceases", Deceases);
    fields("getDiseasesCount", GetDiseasesCount);
}

void DeceaseConfiguration::Describe(Fields& fields) {
    fields("maxHeroDeceases", MaxHeroDeceases).AtLeast(0);
    fields("startGameDelay", StartGameDelay);
    fields("allDiseases", AllDiseases).Required();
    fields("testDiseases", TestDiseases).Required();
    fields("treats", Treats).Required();
    fields("maxAwaitGameResultTime", MaxAwaitGameResultTime);
    fields("scriptedDiseases", ScriptedDiseases).Required();
    fields("deceases", Deceases);
}

// Searches AllDiseases alone, so a disease listed only in TestDiseases, ScriptedDiseases or the
// pool is not found.
AssetRef<BaseDisease> DeceaseConfiguration::Find(const std::string& diseaseId) const {
    const auto found = std::ranges::find(AllDiseases, diseaseId, &BaseDisease::DiseaseId);
    return found == AllDiseases.end() ? nullptr : *found;
}

} // namespace dravelund

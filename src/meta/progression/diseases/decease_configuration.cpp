/*
 * Reads the authored disease settings and looks a disease up by its id.
 */
#include "meta/progression/diseases/decease_configuration.h"

#include "engine/content/fields.h"
#include "gameplay/combat/diseases/base_disease.h"

namespace dravelund {

void DeceaseConfiguration::Describe(Fields& fields) {
    fields("maxHeroDeceases", MaxHeroDeceases).AtLeast(0);
    fields("startGameDelay", StartGameDelay);
    fields("allDiseases", AllDiseases).Required();
    fields("testDiseases", TestDiseases).Required();
    fields("maxAwaitGameResultTime", MaxAwaitGameResultTime);
    fields("scriptedDiseases", ScriptedDiseases).Required();
}

AssetRef<BaseDisease> DeceaseConfiguration::Find(const std::string& diseaseId) const {
    // Searches only the full list, so a disease that stands just among the test or scripted ones
    // is not found. The first match wins, and an unknown id gives null, which callers must expect.
    const auto found = std::ranges::find(AllDiseases, diseaseId, &BaseDisease::DiseaseId);
    return found == AllDiseases.end() ? nullptr : *found;
}

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class AbilityData;
class ArtefactData;
class LevelUpConfig;

// On the hero: what may still be offered.
struct LevelUpConfigurationComponent {
    std::vector<AssetRef<AbilityData>> AbilitiesPool;
    std::vector<AssetRef<AbilityData>> SelfAbilitiesPool; // The hero's own, which weigh differently in the draw.
    std::vector<AssetRef<ArtefactData>> ArtefactsPool;
    AssetRef<dravelund::LevelUpConfig> LevelUpConfig;
    int LevelUpOptionsCount = 0;
};

// Of the scenario world: asks for one level-up offer.
struct GivePlayerNormalUpgradesEvent {};

} // namespace dravelund

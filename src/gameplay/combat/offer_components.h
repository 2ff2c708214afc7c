#pragma once

#include "core/utils/mass_item.h"
#include "engine/content/asset.h"

#include <vector>

// What the simulation asks of the offers, and what they draw from.
namespace dravelund {

class AbilityData;
class ArtefactData;
class GameItemData;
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

// Of the scenario world: asks for the offer of a chest that was picked up.
struct GivePlayerDropChestEvent {
    std::vector<MassItem<AssetRef<GameItemData>>> AvailableRewards;
    int GetRewardsCount = 0;
};

} // namespace dravelund

#pragma once

#include "core/utils/mass_item.h"
#include "core/utils/shared_list.h"
#include "engine/content/asset.h"

#include <vector>

// What the simulation asks of the offers, and what they draw from.
namespace dravelund {

class AbilityData;
class ArtefactData;
class GameItemData;
class LevelUpConfig;

// On the hero: what may still be offered. The lists are those of the scenario's configuration, shared with it and with
// any other hero: what is taken from one is gone from all.
struct LevelUpConfigurationComponent {
    SharedList<AssetRef<AbilityData>> AbilitiesPool;
    SharedList<AssetRef<AbilityData>> SelfAbilitiesPool; // The hero's own, which weigh differently in the draw.
    SharedList<AssetRef<ArtefactData>> ArtefactsPool;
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

#pragma once

#include "core/utils/shared_list.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

// What the rules leave in the worlds for the systems of other modules, each on an entity of its own in the game world
// unless it says otherwise. The systems read the first.
namespace dravelund {

class AbilityData;
class ArtefactData;
class CoinDropData;
class DropData;
class LevelUpConfig;

// The hero's death offers no revive, and rolls the credits.
struct DeathToCreditsComponent {
    LocalizationKey Phrase;
};

// What the hero's level-up offers are drawn from. A new hero shares these lists, not copies of them.
struct HeroUpgradesConfigurationComponent {
    SharedList<AssetRef<AbilityData>> Abilities;
    SharedList<AssetRef<AbilityData>> SelfAbilities;
    SharedList<AssetRef<ArtefactData>> Artefacts;
    AssetRef<LevelUpConfig> Config;
    int LevelUpOptionsCount = 0;
};

// Gold drops when the exit portal opens: so many, and so many more for each whole minute of the stage.
struct PassiveInGameGoldRuleComponent {
    int InitialReward = 0;
    int RewardPerMinuteOfGame = 0;
    AssetRef<DropData> GoldDrop;
};

struct GoldFromEnemiesSpawnRuleComponent {
    AssetRef<CoinDropData> CoinDrop;
    float GoldSpawnChance = 0;
    float GoldSpawnAmount = 1; // Rounded up.
};

// Each one is a book that the exit portal brings.
struct SpawnBookOnPortalSpawnComponent {
    AssetRef<DropData> BookDrop;
};

struct HealHeroOnLevelUpRuleComponent {
    float HealPercentage = 0; // A share of the maximum health.
};

} // namespace dravelund

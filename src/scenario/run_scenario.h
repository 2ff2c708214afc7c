#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "scenario/game_mode.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class HeroData;

// One kind of run.
class RunScenario : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string ScenarioId;
    GameModeEnum GameMode = GameModeEnum::Tutorial;
    int StagesCount = 0;
    // TODO: the maps of each stage, and the rules.
    float ExtraEnemyDamage = 0;
    float ExtraBossDamage = 0;
    float ExtraEnemyHealth = 0;
    float ExtraBossHealth = 0;
};

// Names the scenarios that the menus start.
class ScenariosRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<RunScenario> TutorialScenario;
    SerializedDictionary<AssetRef<HeroData>, AssetRef<RunScenario>> HeroToStoryScenarioRule;
    std::vector<AssetRef<RunScenario>> Scenarios;
    AssetRef<RunScenario> InfinityGameScenario;
};

// One world of the descent.
class DescentWorldConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<dravelund::RunScenario> RunScenario;
    int PowerLevelRequirement = 0;
    // Paid once, when a run here is won.
    int GoldRewardPerLevel = 0;
    int KeysRewardPerLevel = 0;
    AssetRef<Sprite> WorldSprite;
    std::string WorldName;
};

} // namespace dravelund

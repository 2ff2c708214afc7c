#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "ledger/game_mode.h"
#include "shell/localisation/localization_key.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class HeroData;
class MapData;
class ScenarioRules;

// The maps that may serve one stage.
struct MapsByStage {
    void Describe(Fields& fields);

    std::vector<AssetRef<MapData>> Maps;
};

// One kind of run.
class RunScenario : public Asset {
public:
    void Describe(Fields& fields) override;

    // The counter goes round the stage's maps. Throws for a stage that has none.
    MapData& GetMap(int stageIdx, int mapVariantCounter) const;
    bool ValidateMapsByStages() const { return std::ssize(_mapsByStage) >= StagesCount; }

    std::string ScenarioId;
    GameModeEnum GameMode = GameModeEnum::Tutorial;
    int StagesCount = 0;
    AssetRef<ScenarioRules> Rules;
    // Percents, for every enemy of the run.
    float ExtraEnemyDamage = 0;
    float ExtraBossDamage = 0;
    float ExtraEnemyHealth = 0;
    float ExtraBossHealth = 0;

private:
    std::vector<MapsByStage> _mapsByStage;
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

// The scenario of the stage whose scenario entity this is, or nothing outside a stage (an empty or dead entity). A rule
// may already have pointed the start-up service at the next run's, as the tutorial does.
AssetRef<RunScenario> StageScenario(Entity scenario);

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
    LocalizationKey WorldName;
};

} // namespace dravelund

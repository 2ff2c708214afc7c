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
    bool ValidateMapsByStages() const { return std::ssize(_mapsByStage) >= _stagesCount; }

    const std::string& ScenarioId() const { return _scenarioId; }
    GameModeEnum GameMode() const { return _gameMode; }
    int StagesCount() const { return _stagesCount; }
    const AssetRef<ScenarioRules>& Rules() const { return _rules; }
    float ExtraEnemyDamage() const { return _extraEnemyDamage; }
    float ExtraBossDamage() const { return _extraBossDamage; }
    float ExtraEnemyHealth() const { return _extraEnemyHealth; }
    float ExtraBossHealth() const { return _extraBossHealth; }

private:
    std::string _scenarioId;
    GameModeEnum _gameMode = GameModeEnum::Tutorial;
    int _stagesCount = 0;
    std::vector<MapsByStage> _mapsByStage;
    AssetRef<ScenarioRules> _rules;
    // Percents, for every enemy of the run.
    float _extraEnemyDamage = 0;
    float _extraBossDamage = 0;
    float _extraEnemyHealth = 0;
    float _extraBossHealth = 0;
};

// Names the scenarios that the menus start.
class ScenariosRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    const AssetRef<RunScenario>& TutorialScenario() const { return _tutorialScenario; }
    const SerializedDictionary<AssetRef<HeroData>, AssetRef<RunScenario>>& HeroToStoryScenarioRule() const {
        return _heroToStoryScenarioRule;
    }
    const std::vector<AssetRef<RunScenario>>& Scenarios() const { return _scenarios; }
    const AssetRef<RunScenario>& InfinityGameScenario() const { return _infinityGameScenario; }

private:
    AssetRef<RunScenario> _tutorialScenario;
    SerializedDictionary<AssetRef<HeroData>, AssetRef<RunScenario>> _heroToStoryScenarioRule;
    std::vector<AssetRef<RunScenario>> _scenarios;
    AssetRef<RunScenario> _infinityGameScenario;
};

// The scenario of the stage whose scenario entity this is, or nothing outside a stage (an empty or dead entity). A rule
// may already have pointed the start-up service at the next run's, as the tutorial does.
AssetRef<RunScenario> StageScenario(Entity scenario);

// Paid once, when a run in a descent world is won.
class DescentWorldRewardData {
public:
    // Its keys sit flat in the world's own entry.
    void Describe(Fields& fields);

    int GoldRewardPerLevel() const { return _goldRewardPerLevel; }
    int KeysRewardPerLevel() const { return _keysRewardsPerLevel; }

private:
    int _goldRewardPerLevel = 0;
    int _keysRewardsPerLevel = 0;
};

// One world of the descent.
class DescentWorldConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    const AssetRef<dravelund::RunScenario>& RunScenario() const { return _runScenario; }
    int PowerLevelRequirement() const { return _powerLevelRequirement; }
    int GoldRewardPerLevel() const { return _worldReward.GoldRewardPerLevel(); }
    int KeysRewardPerLevel() const { return _worldReward.KeysRewardPerLevel(); }
    const AssetRef<Sprite>& WorldSprite() const { return _worldSprite; }
    const LocalizationKey& WorldName() const { return _worldName; }

private:
    AssetRef<dravelund::RunScenario> _runScenario;
    int _powerLevelRequirement = 0;
    DescentWorldRewardData _worldReward;
    AssetRef<Sprite> _worldSprite;
    LocalizationKey _worldName;
};

} // namespace dravelund

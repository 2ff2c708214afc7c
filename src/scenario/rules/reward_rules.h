#pragma once

#include "app/localisation/localization_key.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "scenario/rules/rule_components.h"
#include "scenario/rules/scenario_rules.h"
#include "scenario/scenario_events.h"

// Rules that reward the player or change how a run ends, all for the gameplay list, with the game-world systems that
// act on what they leave.
namespace dravelund {

class PassiveInGameGoldRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule() override;

private:
    int _initialReward = 20, _rewardPerMinuteOfGame = 20;
    AssetRef<DropData> _goldDrop;
};

class GoldFromEnemiesSpawnRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule() override;

private:
    AssetRef<CoinDropData> _coinDrop;
    float _goldSpawnChance = 0, _goldSpawnAmount = 1;
};

// A book at the portal: always on a record run's last descent stage, otherwise by chance.
class SpawnBookRewardOnPortalRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule() override;

private:
    std::vector<AssetRef<DropData>> _bookDrops;
    float _spawnProbability = 0.1f;
};

class HealHeroOnLevelUpRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule() override;

private:
    float _healPercentage = 0;
};

// The hero's death ends the run in the credits.
class DeathToCreditsRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule() override;

private:
    LocalizationKey _phraseKey;
};

// A won last stage of a descent run, outside try runs, raises the world's heat.
class DescentWorldProgressionRule : public BaseScenarioRule {
public:
    void ApplyRule() override;
};

// The player module's third and fourth systems.
class PortalGoldRuleSystem : public System {
public:
    void Run() override;

private:
    Filter<PassiveInGameGoldRuleComponent> _rules{World()};
    Filter<SpawnPortalEvent> _portals{World()};
};

class SpawnBookOnPortalSpawnSystem : public System {
public:
    void Run() override;

private:
    Filter<SpawnBookOnPortalSpawnComponent> _rules{World()};
    Filter<SpawnPortalEvent> _portals{World()};
};

// The drop module's third: any dying thing with a position may leave coins.
class GoldFromEnemiesSpawnRuleSystem : public System {
public:
    void Run() override;

private:
    Filter<GoldFromEnemiesSpawnRuleComponent> _rules{World()};
    Filter<PositionComponent, DeathEvent> _dying{World()};
};

// The health module's first. The heal comes an update later, in place of any other heal sent there in this one.
class HealHeroOnLevelUpRuleSystem : public System {
public:
    void Run() override;

private:
    Filter<HealHeroOnLevelUpRuleComponent> _rules{World()};
    Filter<LevelUpEvent, PlayerTag, MaxHealthComponent> _heroes{World()};
};

} // namespace dravelund

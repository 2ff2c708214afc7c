#pragma once

#include "gameplay/combat/rule_components.h"
#include "scenario/rules/scenario_rules.h"
#include "shell/localisation/localization_key.h"

// Rules that reward the player or change how a run ends, all for the gameplay list. What they leave in the game world
// (rule_components.h) is acted on by the modules that it concerns.
namespace dravelund {

class PassiveInGameGoldRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    int _initialReward = 20, _rewardPerMinuteOfGame = 20;
    AssetRef<DropData> _goldDrop;
};

class GoldFromEnemiesSpawnRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    AssetRef<CoinDropData> _coinDrop;
    float _goldSpawnChance = 0, _goldSpawnAmount = 1;
};

// A book at the portal: always on a record run's last descent stage, otherwise by chance.
class SpawnBookRewardOnPortalRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    std::vector<AssetRef<DropData>> _bookDrops;
    float _spawnProbability = 0.1f;
};

class HealHeroOnLevelUpRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    float _healPercentage = 0;
};

// The hero's death ends the run in the credits.
class DeathToCreditsRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    LocalizationKey _phraseKey;
};

// A won last stage of a descent run, outside try runs, raises the world's heat.
class DescentWorldProgressionRule : public BaseScenarioRule {
public:
    void ApplyRule(const ScenarioRuleContext& context) override;
};

} // namespace dravelund

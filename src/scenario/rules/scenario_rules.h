#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class CameraController;
class CameraRotator;
class ChromaticAberrationPostProcessingEffectController;
class GameProgressionTracker;
class IInstantiator;
class IRunStart;
class IStorageService;
class RunWorlds;

// What a rule works with, from the scenario's systems. Its routines run on `Routines`, so that they end with the
// stage's worlds.
struct ScenarioRuleContext {
    const RunWorlds& Worlds;
    const GameProgressionTracker& Progression;
    CameraController& Camera;
    Owner& Routines;
    IRunStart& Start;
    IStorageService& Storage;
    // Makes the copies of templates whose components come from the run's services.
    const IInstantiator& Instantiator;
    // The scene's screen effects, null in a scene without them.
    Ref<ChromaticAberrationPostProcessingEffectController> Aberration;
    Ref<CameraRotator> Rotator;
};

// One change to a run, made anew in every stage. It returns at once: what has to wait belongs in a routine.
class IScenarioRule {
public:
    virtual ~IScenarioRule() = default;
    virtual void ApplyRule(const ScenarioRuleContext& context) = 0;
};

// What every rule asset derives from.
class BaseScenarioRule : public Asset, public IScenarioRule {};

// What makes one mode play differently from another.
class ScenarioRules : public Asset {
public:
    void Describe(Fields& fields) override;

    // Once the scenario entity exists, before the heat.
    void SetupInitRules(const ScenarioRuleContext& context) const;
    // Once the waves are planned, an update before the hero exists.
    void SetupGameplayRules(const ScenarioRuleContext& context) const;

private:
    std::vector<AssetRef<BaseScenarioRule>> _initRules;
    std::vector<AssetRef<BaseScenarioRule>> _gameplayRules;
};

// Several rules in one place of a list.
class RuleGroup : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    std::vector<AssetRef<BaseScenarioRule>> _rules;
};

// Eases the enemies and raises the gold for a player who keeps losing, in the first games. Each list is read at the
// lose streak, and its last value serves longer streaks.
class PlayerHelpModifiersRule : public BaseScenarioRule {
public:
    static constexpr int MaxGamesCompleted = 8;

    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    std::vector<float> _enemyHealth, _enemyDamage, _bossHealth, _extraGold;
};

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

// One change to a run, made anew in every stage. It returns at once: what has to wait belongs in a routine.
// TODO: the rules themselves.
class BaseScenarioRule : public Asset {
public:
    virtual void ApplyRule() = 0;
};

// What makes one mode play differently from another.
class ScenarioRules : public Asset {
public:
    void Describe(Fields& fields) override;

    // Once the scenario entity exists, before the heat.
    void SetupInitRules() const;
    // Once the waves are planned, an update before the hero exists.
    void SetupGameplayRules() const;

private:
    std::vector<AssetRef<BaseScenarioRule>> _initRules;
    std::vector<AssetRef<BaseScenarioRule>> _gameplayRules;
};

} // namespace dravelund

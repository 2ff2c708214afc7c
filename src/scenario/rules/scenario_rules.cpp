#include "scenario/rules/scenario_rules.h"

#include "engine/content/fields.h"

namespace dravelund {

void ScenarioRules::Describe(Fields& fields) {
    fields("initRules", _initRules).Required();
    fields("gameplayRules", _gameplayRules).Required();
}

void ScenarioRules::SetupInitRules() const {
    for (const auto rule : _initRules)
        rule->ApplyRule();
}

void ScenarioRules::SetupGameplayRules() const {
    for (const auto rule : _gameplayRules)
        rule->ApplyRule();
}

} // namespace dravelund

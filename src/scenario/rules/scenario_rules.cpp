#include "scenario/rules/scenario_rules.h"

#include "core/ecs/world_provider.h"
#include "engine/content/fields.h"
#include "scenario/scenario_components.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"

namespace dravelund {
namespace {

void ApplyAll(const std::vector<AssetRef<BaseScenarioRule>>& rules) {
    for (const auto rule : rules)
        rule->ApplyRule();
}

// The entry for the streak, or the last once the streak outgrows the list. Negative values ease the enemies.
float AtStreak(const std::vector<float>& values, int streak) {
    return values[std::min<std::size_t>(streak, values.size() - 1)];
}

} // namespace

void ScenarioRules::Describe(Fields& fields) {
    fields("initRules", _initRules).Required();
    fields("gameplayRules", _gameplayRules).Required();
}

void ScenarioRules::SetupInitRules() const {
    ApplyAll(_initRules);
}

void ScenarioRules::SetupGameplayRules() const {
    ApplyAll(_gameplayRules);
}

void RuleGroup::Describe(Fields& fields) {
    fields("rules", _rules);
}

void RuleGroup::ApplyRule() {
    ApplyAll(_rules);
}

void PlayerHelpModifiersRule::Describe(Fields& fields) {
    fields("enemyHealth", _enemyHealth).Required();
    fields("enemyDamage", _enemyDamage).Required();
    fields("bossHealth", _bossHealth).Required();
    fields("extraGold", _extraGold).Required();
    fields.Check(
        [this] {
            return !_enemyHealth.empty() && !_enemyDamage.empty() && !_bossHealth.empty() && !_extraGold.empty();
        },
        "every list needs at least one value");
}

void PlayerHelpModifiersRule::ApplyRule() {
    const UserData& user = StorageService::Instance().User().Data();
    if (user.GameCompleted > MaxGamesCompleted) return;
    const int streak = std::max(0, user.LoseStreak);
    auto& modifiers = WorldProvider::Scenario().Get<ScenarioModifiersComponent>();
    modifiers.ExtraEnemyDamage += AtStreak(_enemyDamage, streak);
    modifiers.ExtraEnemyHealth += AtStreak(_enemyHealth, streak);
    modifiers.ExtraBossHealth += AtStreak(_bossHealth, streak);
    modifiers.ExtraGoldGain += AtStreak(_extraGold, streak);
}

} // namespace dravelund

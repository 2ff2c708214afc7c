/*
 * Runs the rule lists of a mode and holds the help for players on a losing streak. ScenarioRules
 * and RuleGroup both pass their lists through ApplyAll with the same context, so groups can nest.
 * The help rule reads the stored user record and adds to the modifiers on the scenario entity,
 * which must exist by then.
 */
#include "scenario/rules/scenario_rules.h"

#include "core/ecs/run_worlds.h"
#include "engine/content/fields.h"
#include "scenario/scenario_components.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"

namespace dravelund {
namespace {

void ApplyAll(const std::vector<AssetRef<BaseScenarioRule>>& rules, const ScenarioRuleContext& context) {
    // List order is the order of effect: a later rule sees what the earlier ones changed.
    for (const auto rule : rules)
        rule->ApplyRule(context);
}

// The entry for the streak, or the last once the streak outgrows the list. Negative values ease the enemies.
float AtStreak(const std::vector<float>& values, int streak) {
    // For three values, streak 1 reads the second and streak 7 the third. The list must not be
    // empty, or size() - 1 wraps round.
    return values[std::min<std::size_t>(streak, values.size() - 1)];
}

} // namespace

void ScenarioRules::Describe(Fields& fields) {
    fields("initRules", _initRules).Required();
    fields("gameplayRules", _gameplayRules).Required();
}

void ScenarioRules::SetupInitRules(const ScenarioRuleContext& context) const {
    ApplyAll(_initRules, context);
}

void ScenarioRules::SetupGameplayRules(const ScenarioRuleContext& context) const {
    ApplyAll(_gameplayRules, context);
}

void RuleGroup::Describe(Fields& fields) {
    fields("rules", _rules);
}

// The group's rules run in its place in the outer list, before the entry that follows it. A group
// that contains itself would never return.
void RuleGroup::ApplyRule(const ScenarioRuleContext& context) {
    ApplyAll(_rules, context);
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

void PlayerHelpModifiersRule::ApplyRule(const ScenarioRuleContext& context) {
    const UserData& user = context.Storage.User().Data();
    // A player with exactly MaxGamesCompleted games still gets help.
    if (user.GameCompleted > MaxGamesCompleted) return;
    // A negative streak would turn into a huge index and pick the last entry, so it counts as 0.
    const int streak = std::max(0, user.LoseStreak);
    auto& modifiers = context.Worlds.Scenario().Get<ScenarioModifiersComponent>();
    modifiers.ExtraEnemyDamage += AtStreak(_enemyDamage, streak);
    modifiers.ExtraEnemyHealth += AtStreak(_enemyHealth, streak);
    modifiers.ExtraBossHealth += AtStreak(_bossHealth, streak);
    modifiers.ExtraGoldGain += AtStreak(_extraGold, streak);
}

} // namespace dravelund

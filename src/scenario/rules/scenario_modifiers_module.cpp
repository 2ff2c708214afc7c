/*
 * Gives new enemies and heroes the stat modifiers of the run. Each system filters for entities
 * that lack its tag, applies its modifiers and then adds the tag, so that an entity is handled
 * once and leaves the filter. One enemy system uses the heat in ScenarioModifiersComponent and the
 * timed ramps, the other the fixed boosts of the RunScenario. Both work out their fixed modifiers
 * at the first enemy and reuse them, so the rules must have filled in the heat by then.
 */
#include "scenario/rules/scenario_modifiers_module.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"
#include "scenario/waves/wave_components.h"

namespace dravelund {
namespace {

// Two tags, because both enemy systems have to see the same enemy: with one tag, the system that
// runs first would hide it from the second. Heroes can share the heat tag, as their filter asks
// for PlayerTag.
struct HasHeatModifierTag {};
struct HasWorldModifierTag {};

// The stage's extra damage and health, for bosses and for the others, as the modifiers that all its enemies share.
struct DamageAndHealthModifiers {
    // The four percents, from the scenario asset or the modifiers on its entity.
    DamageAndHealthModifiers(float enemyDamage, float bossDamage, float enemyHealth, float bossHealth)
        : Damage(enemyDamage, StackingMethod::Additive),
          BossDamage(bossDamage, StackingMethod::Additive),
          MaxHealth(enemyHealth / 100, StackingMethod::Multiplicative),
          BossMaxHealth(bossHealth / 100, StackingMethod::Multiplicative) {}

    void Apply(Entity enemy) const {
        const bool isBoss = enemy.Has<BossTag>();
        (isBoss ? BossDamage : Damage).Apply(enemy);
        (isBoss ? BossMaxHealth : MaxHealth).Apply(enemy);
    }

    // Damage keeps its percents as additive points, while health turns them into shares: 25 stays
    // 25 here and becomes 0.25 for the health below.
    GenericStatModifier<ForceComponent> Damage, BossDamage;
    MaxHealthModifier MaxHealth, BossMaxHealth;
};

// Drops the nodes that have ended, and applies those that have begun.
template <class Node>
void ApplyNodes(Entity enemy, std::vector<Node>& nodes, float seconds) {
    // Node times are in minutes and the clock is in seconds. A node from 2 to 5 applies after 120
    // s, up to and including 300 s, and is erased at the first call past that. Erasing changes the
    // component's own list for good, which relies on a clock that does not run backwards.
    std::erase_if(nodes, [&](const Node& node) { return seconds > node.EndTime * 60; });
    for (const Node& node : nodes)
        if (seconds > node.StartTime * 60) node.GetModifier(seconds / 60).Apply(enemy);
}

// Bosses skip the common health ramp but take the force and speed ramps. In the endless mode they
// have a health list of their own, which the caller applies.
void ApplyRamps(Entity enemy, StatModifierNodes& ramps, float seconds) {
    if (!enemy.Has<BossTag>()) ApplyNodes(enemy, ramps.MaxHealthModifierNodes, seconds);
    ApplyNodes(enemy, ramps.ForceModifierNodes, seconds);
    ApplyNodes(enemy, ramps.SpeedModifierNodes, seconds);
}

class ApplyEnemyModifiersSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        // The cheap test comes first, as many updates bring no new enemy.
        if (_newEnemies.IsEmpty()) return;
        const Entity scenario = _worlds->Scenario();
        // Enemies met without a scenario stay untagged, so they get their modifiers on a later
        // update once it exists.
        if (scenario.IsDead()) return;
        if (!_modificationsSetup) SetupModifications(scenario.Get<ScenarioModifiersComponent>());
        const auto* timer = scenario.TryGet<ScenarioTimerComponent>();
        // Without a timer the clock reads 0, and a node that starts at 0 does not apply yet, since
        // the start test is strict.
        const float seconds = timer ? timer->ScenarioTime : 0;
        // Not const, because ApplyNodes removes ended nodes from these components.
        auto* endless = scenario.TryGet<InfinityGameScenarioComponent>();
        auto* waves = scenario.TryGet<WavesDataComponent>();

        for (Entity enemy : _newEnemies) {
            if (endless && enemy.Has<BossTag>()) ApplyNodes(enemy, endless->BossMaxHealthModifierNodes, seconds);
            if (endless) ApplyRamps(enemy, *endless, seconds);
            ApplyHeat(enemy);
            if (waves) ApplyRamps(enemy, *waves, seconds);
            // Get adds the missing tag. Without it the enemy would match again on the next update,
            // and its modifiers would pile up.
            enemy.Get<HasHeatModifierTag>();
        }
    }

private:
    // As the heat stood for the stage's first enemy: later changes reach no enemy.
    void SetupModifications(const ScenarioModifiersComponent& heat) {
        _modificationsSetup = true;
        // The constructor takes both damages and then both healths. All four are floats, so a
        // swapped pair would still compile.
        const DamageAndHealthModifiers modifiers(heat.ExtraEnemyDamage, heat.ExtraBossDamage, heat.ExtraEnemyHealth,
                                                 heat.ExtraBossHealth);
        _damageHeatModifier = modifiers.Damage;
        _bossDamageHeatModifier = modifiers.BossDamage;
        _maxHealthHeatModifier = modifiers.MaxHealth;
        _bossMaxHealthHeatModifier = modifiers.BossMaxHealth;
        // A percent turned into a share, so 20 becomes 0.2. There is one speed value for bosses
        // and the rest.
        _speedHeatModifier = {heat.ExtraEnemySpeed / 100, StackingMethod::Multiplicative};
        _shieldCharges = heat.ShieldCharges;
    }

    void ApplyHeat(Entity enemy) const {
        _speedHeatModifier.Apply(enemy);
        const bool isBoss = enemy.Has<BossTag>();
        (isBoss ? _bossDamageHeatModifier : _damageHeatModifier).Apply(enemy);
        (isBoss ? _bossMaxHealthHeatModifier : _maxHealthHeatModifier).Apply(enemy);
        // With no charges the enemy gets no shield component at all, rather than one that holds 0.
        if (_shieldCharges > 0) enemy.Get<HeatShieldComponent>().LeftCharges = _shieldCharges;
    }

    Ref<RunWorlds> _worlds;
    bool _modificationsSetup = false;
    GenericStatModifier<ForceComponent> _damageHeatModifier, _bossDamageHeatModifier;
    MaxHealthModifier _maxHealthHeatModifier, _bossMaxHealthHeatModifier;
    GenericStatModifier<SpeedComponent> _speedHeatModifier;
    int _shieldCharges = 0;
    Filter<EnemyTag, Without<HasHeatModifierTag>> _newEnemies{World()};
};

// Applies the boosts that the RunScenario itself carries. They are separate modifiers on top of
// the heat, under their own tag, so neither system depends on the other having run.
class ApplyEnemyWorldModificationRuleSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        if (_newEnemies.IsEmpty() || _worlds->Scenario().IsDead()) return;
        if (!_modificationsSetup) SetupModifications(*_worlds->Scenario().Get<RefComponent<RunScenario>>().Reference);
        for (Entity enemy : _newEnemies) {
            const bool isBoss = enemy.Has<BossTag>();
            (isBoss ? _bossDamageModifier : _damageModifier).Apply(enemy);
            (isBoss ? _bossMaxHealthModifier : _maxHealthModifier).Apply(enemy);
            enemy.Get<HasWorldModifierTag>();
        }
    }

private:
    // Read once, at the first enemy, with the same conversion from percents as the heat.
    void SetupModifications(const RunScenario& run) {
        _modificationsSetup = true;
        const DamageAndHealthModifiers modifiers(run.ExtraEnemyDamage(), run.ExtraBossDamage(), run.ExtraEnemyHealth(),
                                                 run.ExtraBossHealth());
        _damageModifier = modifiers.Damage;
        _bossDamageModifier = modifiers.BossDamage;
        _maxHealthModifier = modifiers.MaxHealth;
        _bossMaxHealthModifier = modifiers.BossMaxHealth;
    }

    Ref<RunWorlds> _worlds;
    bool _modificationsSetup = false;
    GenericStatModifier<ForceComponent> _damageModifier, _bossDamageModifier;
    MaxHealthModifier _maxHealthModifier, _bossMaxHealthModifier;
    Filter<EnemyTag, Without<HasWorldModifierTag>> _newEnemies{World()};
};

class ApplyHeroScenarioModifiersSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        if (_newHeroes.IsEmpty() || _worlds->Scenario().IsDead()) return;
        // Read when a hero appears and not kept: later changes miss that hero, but a new hero
        // entity gets the value of its own time.
        const float extraGold = _worlds->Scenario().Get<ScenarioModifiersComponent>().ExtraGoldGain;
        for (Entity hero : _newHeroes) {
            GenericStatModifier<CoinsGainComponent>(extraGold, StackingMethod::Additive).Apply(hero);
            hero.Get<HasHeatModifierTag>();
        }
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<PlayerTag, Without<HasHeatModifierTag>> _newHeroes{World()};
};

} // namespace

// Shares are summed, not multiplied: 0.25 and 0.5 give 75%, and an empty span gives 0%. An
// additive modifier is still counted after its warning, so 20 points alone would show as 2000%.
std::string StatsToString(std::span<const GenericStatModifier<ForceComponent>> modifiers) {
    float sum = 0;
    for (const auto& modifier : modifiers) {
        if (modifier.GetStackingMethod() == StackingMethod::Additive) Log::Warning("Additive force");
        sum += modifier.Value;
    }
    return Format("force: {0}%", sum * 100);
}

void ScenarioModifiersInjector::InjectSystems(SystemList& systems) const {
    systems.Add<ApplyEnemyModifiersSystem>();
    systems.Add<ApplyEnemyWorldModificationRuleSystem>();
    systems.Add<ApplyHeroScenarioModifiersSystem>();
}

} // namespace dravelund

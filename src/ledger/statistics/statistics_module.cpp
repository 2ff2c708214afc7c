/*
 * Turns combat events into the counters that `GameStatsCollector` later reads from the hero. Most
 * systems go through `UsageOf`, which finds an ability's entry in its owner's statistics, and
 * damage reaches that entry through `Credit`. Kills are counted on the killer, while fallen bosses
 * go straight into the present stage's record. Clones gather statistics of their own, which are
 * handed to their owner when they vanish.
 */
#include "ledger/statistics/statistics_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/statistics_components.h"
#include "ledger/statistics/game_stats_collector.h"
#include "shell/storage/clamped_sum.h"

namespace dravelund {
namespace {

// The entry that all levels of an ability share. It is made when it is missing, and notes the highest level.
AbilityUsageComponent& UsageOf(Entity ability, AbilitiesUsageStatisticsComponent& statistics) {
    const AssetRef<AbilityData> data = ability.Get<AbilityComponent>().AbilityDataRef;
    AbilityUsageComponent& usage = (*statistics.AbilityToDamageDict)[data->ItemDescription().GetItemId()];
    // With level 2 noted, level 3 replaces it; a level 1 seen afterwards leaves 3 in place, and
    // its damage still goes to the same entry.
    if (!usage.AbilityData || usage.AbilityData->Level() < data->Level()) usage.AbilityData = data;
    return usage;
}

// Damage is dropped without a word when the owner is gone or keeps no statistics, and no entry is
// made for it.
void Credit(Entity owner, Entity ability, std::int64_t damage) {
    auto* statistics = owner.IsAlive() ? owner.TryGet<AbilitiesUsageStatisticsComponent>() : nullptr;
    if (!statistics) return;
    int& total = UsageOf(ability, *statistics).TotalDamageDealt;
    // The total is an `int` and the damage is 64 bits wide: 2,000,000,000 plus 500,000,000 would
    // pass the `int` limit of 2,147,483,647, hence the clamped sum.
    total = ClampedSum(total, damage);
}

// Calls `UsageOf` only for its side effect: an ability gets its entry on joining the inventory, so
// one that never deals damage is listed too.
class HandleAbilityEquipEventStatisticsSystem : public System {
public:
    void Run() override {
        for (auto [owner, statistics, inventory] : _changed)
            for (const Entity ability : inventory.Abilities)
                UsageOf(ability, statistics);
    }

private:
    Filter<OnInventoryChangedEvent, AbilitiesUsageStatisticsComponent, InventoryComponent> _changed{World()};
};

class UpdateAbilityUsageTimeSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        // At most one tick falls in a run of the system, however long the frame: after a gap of
        // three seconds `OwnedTime` still grows by one.
        if (!_eachSecond.CanInvoke(now)) return;
        _eachSecond.Reset(now);
        for (auto [owner, statistics, inventory] : _owners)
            for (const Entity ability : inventory.Abilities)
                ++UsageOf(ability, statistics).OwnedTime;
    }

private:
    // Must stay declared above `_eachSecond`, which reads it while the members are initialised in
    // order.
    const float _updateTime = 1; // seconds between ticks

    Ref<TimeTracker> _clock;
    RateComponent _eachSecond{_updateTime};
    Filter<AbilitiesUsageStatisticsComponent, InventoryComponent> _owners{World()};
};

class UpdateAbilityDamageDealtSystem : public System {
public:
    void Run() override {
        // Each event's damage becomes an integer before it is added, so fractions do not build up
        // across hits.
        for (auto [instance, dealt, ability] : _abilities)
            Credit(ability.Owner, instance, ToInt(dealt.Damage));
    }

private:
    // The damage event sits on the ability's own entity, and the owner is reached through its
    // `AbilityComponent`.
    Filter<OnDealtDamageEvent, AbilityComponent> _abilities{World()};
};

// What a clone has dealt goes to the ability that called it, as the clone vanishes.
class AddDamageFromClonesToStatistics : public System {
public:
    void Run() override {
        for (auto [entity, statistics, clone] : _vanishing) {
            // Checked before the inventory is read; the damage of a clone that outlives its owner
            // goes nowhere.
            if (clone.Owner.IsDead()) continue;
            const std::vector<Entity>& abilities = clone.Owner.Get<InventoryComponent>().Abilities;
            // The first summoning ability in the inventory gets the clone's whole total, even if a
            // second one could have called it. With none left, nothing is credited.
            const auto caller = std::ranges::find_if(abilities, [](Entity ability) {
                return ability.Get<AbilityComponent>().AbilityLogic->SummonsClones();
            });
            if (caller != abilities.end()) Credit(clone.Owner, *caller, statistics.TotalDamageDealt());
        }
    }

private:
    Filter<AbilitiesUsageStatisticsComponent, CloneEntityComponent, DestroyEntityEvent> _vanishing{World()};
};

class HandleChangeKillCountEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (auto [killer, change, kills] : _killers) {
            kills.KillCount += change.Value;
            // Any killer with a counter is counted, but only the player's kills refresh the panel,
            // and only after the count has changed.
            if (killer.Has<PlayerTag>()) Globals<UpdateKillCountGuiPanelEvent>::Publish(_worlds->GuiWorld());
        }
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<ChangeKillCountAmountEvent, KillCountComponent> _killers{World()};
};

// Into the stage's record, in the order they fall.
class RecordKilledBossesSystem : public System {
public:
    void Run() override {
        // Goes to the latest stage opened, so a boss's death has to be handled before the next
        // `InitStageStats`.
        for (auto [boss, id] : _bosses)
            GameStatsCollector::StageStats().AddKilledBoss(id.CharacterId);
    }

private:
    Filter<DeathEvent, CharacterIdComponent, BossTag> _bosses{World()};
};

} // namespace

void GameStatisticsModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleAbilityEquipEventStatisticsSystem>();
    systems.Add<UpdateAbilityUsageTimeSystem>();
    // Keep this ahead of the clones' system: what a clone deals in its last frame must reach its
    // statistics before they are handed over.
    systems.Add<UpdateAbilityDamageDealtSystem>();
    systems.Add<AddDamageFromClonesToStatistics>();
    systems.Add<HandleChangeKillCountEventSystem>();
    systems.Add<RecordKilledBossesSystem>();
}

void GameStatisticsModuleInjector::InjectEvents(SystemList& systems) const {
    // Were the event to last longer than a frame, the same kills would be added again on the next
    // run.
    systems.OneFrame<ChangeKillCountAmountEvent>();
}

} // namespace dravelund

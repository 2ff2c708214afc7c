/*
 * Drives enemy spawning for a run, from the wave plan to the entities in the world. WavesSystem
 * finds the waves active at the scenario's current second and steps their parts. Requests for
 * enemies travel as SpawnEnemyEvent: InsanityWavesSystem answers each with a request of its own,
 * and HandleSpawnEnemyEventSystem creates the enemies. Encounters travel the same way, as
 * EnemyEncounteredEvent, and end in storage and the stage's statistics. In the endless mode
 * InfinityGameScenarioSystem edits the very list of waves that WavesSystem plays, removing
 * finished waves and appending new ones.
 */
#include "scenario/waves/waves_module.h"

#include "core/events/globals.h"
#include "core/utils/mass_item.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/base/per_application.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "ledger/statistics/game_stats_collector.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_components.h"
#include "scenario/waves/wave_parts.h"
#include "scenario/waves/waves_data.h"
#include "scenario/world_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/discovery_providers.h"

#include <limits>

namespace dravelund {
namespace {

constexpr float SecondsOnEachSide = 5;
constexpr int ScreenSides = 4;

// Plays the plan of the first scenario found. What a part needs to know about the present frame is
// gathered in one WaveMoment, which Run refreshes before any part is stepped.
class WavesSystem : public System {
public:
    void Init() override {
        // These three pointers are set once and kept for the system's life; only the time, the
        // multiplier and the side change later.
        _moment.Camera = &Injected<CameraController>();
        _moment.Alive = &Injected<CharacterCounter>();
        _moment.Scenario = &static_cast<EcsWorld&>(World());
    }

    void Run() override {
        if (_scenarios.IsEmpty()) return;
        const auto [scenario, plan, timer] = _scenarios.First();
        // A paused plan stops everything below, the change of sides included.
        if (plan.IsPaused) return;

        _moment.Now = timer.ScenarioTime;
        // ExtraEnemies is a percentage on top of the normal amount: 0 gives a multiplier of 1, and
        // 100 gives 2.
        _moment.SpawnMultiplier = scenario.Get<ScenarioModifiersComponent>().ExtraEnemies / 100 + 1;
        if (_sideSwitcher.CanInvoke(_moment.Now)) SwitchSide();

        // Waves may overlap, so the search goes on after the first active one and each active wave
        // is played in the same frame.
        for (std::size_t index = 0; index < plan.Waves.size(); ++index) {
            const std::shared_ptr<const Wave> wave = plan.Waves[index];
            if (!wave->IsActiveAt(_moment.Now)) continue;
            // The exchange stores this wave and returns the one announced before, so a wave that
            // stays the only active one is announced just once. Holding a shared pointer keeps the
            // old wave's address from being reused, so the comparison can't mistake a new wave for
            // it.
            if (std::exchange(_announcedWave, wave) != wave) Announce(*wave);
            Play(*wave, index);
        }
    }

private:
    void SwitchSide() {
        _sideSwitcher.Reset(_moment.Now);
        // The sides are numbered from 0, and the remainder closes the circle: after side 3 comes
        // (3 + 1) % 4 = 0.
        _moment.Side = static_cast<CameraController::ScreenSide>((static_cast<int>(_moment.Side) + 1) % ScreenSides);
    }

    void Announce(const Wave& wave) {
        // Parts without enemy data are passed over silently here, since Play reports them.
        for (const auto part : wave.WaveParts)
            if (part->EnemyData)
                Globals<EnemyEncounteredEvent>::PublishDelayed(World(),
                                                               {ActorType::Regular, part->EnemyData->CharacterId()});
        if (const auto& hook = OnWaveChange()) hook(wave.WaveName);
    }

    // A part without enemy data is logged by its wave's and its own index and skipped, so the
    // remaining parts still play. The log repeats for as long as the wave is active.
    void Play(const Wave& wave, std::size_t waveIndex) const {
        for (std::size_t index = 0; index < wave.WaveParts.size(); ++index) {
            if (BaseWavePart& part = *wave.WaveParts[index]; part.EnemyData)
                part.Step(_moment);
            else
                Log::Error("ENEMY DATA IS MISSING!!! Wave index: {0}, Wave part index: {1}", waveIndex, index);
        }
    }

    WaveMoment _moment;
    RateComponent _sideSwitcher{SecondsOnEachSide};
    std::shared_ptr<const Wave> _announcedWave;
    Filter<WavesDataComponent, ScenarioTimerComponent> _scenarios{World()};
};

// Each request for enemies brings one phantom along.
class InsanityWavesSystem : public System {
public:
    // Does nothing unless an InsanityWavesComponent exists. The added request always has a count
    // of 1, however many enemies the first one asks for. It takes over the spawn positions but not
    // the modifiers or the callback.
    void Run() override {
        if (_insanity.IsEmpty()) return;
        const auto [holder, insanity] = _insanity.First();
        for (auto [entity, request] : _requests)
            Globals<SpawnEnemyEvent>::Publish(
                World(),
                {.EnemyData = SampleOne(insanity.Enemies), .Count = 1, .SpawnPositions = request.SpawnPositions});
    }

private:
    Filter<InsanityWavesComponent> _insanity{World()};
    Filter<SpawnEnemyEvent> _requests{World()};
};

// Turns requests into entities. CanCreate is asked once for a request, not for each enemy, so a
// request that passes is carried out to its full count.
class HandleSpawnEnemyEventSystem : public System {
public:
    void Run() override {
        for (auto [entity, request] : _requests) {
            if (!request.EnemyData) {
                Log::Error("EnemyData is missing");
                // The request is removed at once, as there is nothing to create from it.
                entity.Del<SpawnEnemyEvent>();
            } else if (request.EnemyData->CanCreate()) {
                for (int index = 0; index < request.Count; ++index)
                    Spawn(request, index);
            } else {
                return;
            }
        }
    }

private:
    static void Spawn(const SpawnEnemyEvent& request, int index) {
        // The index wraps around the filled positions: with 3 of them, 5 enemies take positions 0,
        // 1, 2, 0 and 1.
        const Vec2 position = request.SpawnPositions[index % sampling::CountNotEmpty(request.SpawnPositions)];
        const Entity enemy = MonoFactory::CreateEnemy(*request.EnemyData, position);
        if (request.MaxHealthModifier) request.MaxHealthModifier->Apply(enemy);
        if (request.ForceModifier) request.ForceModifier->Apply(enemy);
        if (request.SpeedModifier) request.SpeedModifier->Apply(enemy);
        // The callback comes last, so it receives an enemy whose health, force and speed modifiers
        // have already been applied.
        if (request.SpawnCallback) request.SpawnCallback(enemy);
    }

    Filter<SpawnEnemyEvent> _requests{World()};
};

class HandleEnemyEncounteredEventSystem : public System {
public:
    void Run() override {
        for (auto [entity, met] : _encounters) {
            Injected<IStorageService>().FoundEnemies().OnEnemyFound(met.CharacterId);
            // Every encounter goes to the found enemies in storage, but only bosses are counted in
            // the stage's statistics. WavesSystem publishes its encounters as Regular, so they
            // never take this branch.
            if (met.Type == ActorType::Boss) GameStatsCollector::StageStats().AddEncounteredBoss(met.CharacterId);
        }
    }

private:
    Filter<EnemyEncounteredEvent> _encounters{World()};
};

// The endless mode: once the plan has run out, the next node of the cycle appends a plan from the current minute.
class InfinityGameScenarioSystem : public System {
public:
    void Run() override {
        if (_scenarios.IsEmpty()) return;
        const auto [scenario, plan, timer, endless] = _scenarios.First();
        // With the largest float as its duration, the plan has no end that the clock could reach.
        // This is set before the pause check, so it also holds while paused.
        plan.Duration = std::numeric_limits<float>::max();
        if (plan.IsPaused) return;

        const float minutes = timer.ScenarioTime / 60;
        // Waves are timed in minutes and the clock in seconds. At second 930 the clock stands at
        // 15.5 minutes, so a wave that ended at 15 goes, while one that ends at exactly 15.5
        // stays.
        std::erase_if(plan.Waves, [minutes](const auto& wave) { return wave->Time.Max < minutes; });
        // A component made without the mode's data has no cycle: the data itself refuses an empty one.
        if (!plan.Waves.empty() || endless.Nodes.empty()) return;

        // Nodes are taken in turn and the remainder restarts the cycle: with 3 nodes, the fourth
        // plan comes from node 0 again.
        const InfiniteGameModeBaseNode& node =
            *endless.Nodes[static_cast<std::size_t>(_nodesTaken) % endless.Nodes.size()];
        // Counted before the node's type is checked, so a node of an unknown kind is logged once
        // and the next frame moves on to the following node.
        ++_nodesTaken;
        const auto* random = dynamic_cast<const RandomWavesDataInfiniteGameModeNode*>(&node);
        if (!random) return Log::Error("Node type not found");
        const WavesData& drawn = *GetRandom(random->MassWavesDataCollection);
        Append(plan, drawn, timer.ScenarioTime);
        Log::Info("The endless mode goes on with {0} at second {1}", drawn.Address(), timer.ScenarioTimeInSeconds);
    }

private:
    void Append(WavesDataComponent& plan, const WavesData& drawn, float seconds) {
        const float minutes = seconds / 60;
        for (const auto& wave : drawn.Waves) {
            // The asset's own wave must keep its times, because the same plan can be drawn again;
            // shifting it directly would add up with each draw.
            auto copy = std::make_shared<Wave>(*wave);
            // The copy shares its parts with the asset, so whatever state they kept from an
            // earlier showing has to be cleared before they play again.
            for (const auto part : copy->WaveParts)
                part->Reset();
            // A wave from minute 2 to 3, appended at minute 15.5, plays from 17.5 to 18.5.
            copy->Time.Min += minutes;
            copy->Time.Max += minutes;
            plan.Waves.push_back(std::move(copy));
        }
        // A game event's time is in seconds, so it is shifted by the clock's seconds.
        for (const GameEvent& event : drawn.GameEvents)
            World().NewEntity().Set(
                PendingStageEventComponent{event.StageEvent, ToInt(event.Time + seconds), event.Probability});
    }

    int _nodesTaken = 0;
    Filter<WavesDataComponent, ScenarioTimerComponent, InfinityGameScenarioComponent> _scenarios{World()};
};

} // namespace

// Returns a reference, so a tool sets the hook by assigning to the result. An empty function is
// fine, as Announce tests it before the call.
std::function<void(const std::string&)>& OnWaveChange() {
    return PerApplication<std::function<void(const std::string&)>, EnemyWavesModuleInjector>();
}

void EnemyWavesModuleInjector::InjectSystems(SystemList& systems) const {
    // Switching off SpawnEnemies leaves out only the wave player. The other systems stay, so a
    // SpawnEnemyEvent published from elsewhere still produces enemies.
    AddIf<WavesSystem>(systems, _worldData.SpawnEnemies);
    systems.Add<InsanityWavesSystem>();
    systems.Add<HandleSpawnEnemyEventSystem>();
    systems.Add<HandleEnemyEncounteredEventSystem>();
    systems.Add<InfinityGameScenarioSystem>();
}

void EnemyWavesModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<SpawnEnemyEvent>().OneFrame<EnemyEncounteredEvent>();
}

} // namespace dravelund

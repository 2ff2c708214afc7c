/*
 * Takes the exit portal through two worlds. In the scenario world, a command waits until the game
 * world holds no enemy and then publishes SpawnPortalEvent there. The game world's handler places
 * the portal near the hero and hands it the run's worlds, through which the portal later publishes
 * HeroEnteredPortalEvent back to the scenario world. The handler of that event reads the marker
 * entities to decide between artefacts, the win and the next stage, and records story progress.
 */
#include "scenario/portal/portal_modules.h"

#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "ledger/achievements/achievement_events.h"
#include "ledger/offers/offer_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/portal/portal_entity.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/world_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"

namespace dravelund {
namespace {

constexpr float PortalInvincibility = 60;
constexpr float PortalMinOffset = 4, PortalMaxOffset = 6;
// The exit portal's trigger with a margin, and the spacing of the places tried when the drawn one is blocked.
constexpr Vec2 PortalMouth{2.6f, 1.5f};
constexpr float PortalSearchStep = 0.25f;

// Both corner cells count, so an area that reaches only partly into a cell with heat is blocked.
// One such cell is enough.
bool IsClear(const ObstacleMapSystem& map, const Rect& area) {
    const Vec2i from = map.WorldToGrid(area.Min()), to = map.WorldToGrid(area.Max());
    for (int x = from.x; x <= to.x; ++x)
        for (int y = from.y; y <= to.y; ++y)
            if (map.HeatAt({x, y}) > 0) return false;
    return true;
}

// The hero never walks into an obstacle, so a portal whose mouth lay on a tomb could never be entered. Of the places
// that the draw may give, the drawn one, or else the clear one nearest to it.
// Without a map, anywhere is clear.
Vec2 PortalPlace(Vec2 hero, const ObstacleMapSystem* map) {
    const Vec2 drawn = RandomOffset(hero, PortalMinOffset, PortalMaxOffset);
    if (!map || IsClear(*map, Rect::Around(drawn, PortalMouth))) return drawn;
    // (6 - 4) / 0.25 gives 8 steps, so each axis tries 9 distances from 4 to 6; with the four sign
    // pairs that makes 9 * 9 * 4 = 324 places.
    const int steps = static_cast<int>((PortalMaxOffset - PortalMinOffset) / PortalSearchStep);
    std::optional<Vec2> nearest;
    for (int x = 0; x <= steps; ++x)
        for (int y = 0; y <= steps; ++y)
            for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
                // For x = 2 and y = 8 the offset is (4.5, 6), and the side (-1, 1) turns it into
                // the place at hero + (-4.5, 6).
                const Vec2 offset = Vec2(PortalMinOffset) + Vec2{x, y} * PortalSearchStep;
                const Vec2 place = hero + offset * side;
                // The distance is compared before the map is read, so cells are looked up only for
                // a place that would win. On a tie the earlier place stays.
                if (nearest && SqrLength(place - drawn) >= SqrLength(*nearest - drawn)) continue;
                if (IsClear(*map, Rect::Around(place, PortalMouth))) nearest = place;
            }
    // When no place is clear, the portal still opens, at the drawn one.
    return nearest.value_or(drawn);
}

// Works in two phases kept in _isExecutingCommand: one Run takes the command and pauses the waves,
// and later ones look for enemies until none is left. The pause is thus asked for before the first
// look.
class HandleWaitForAllEnemiesToDieAndSpawnPortalCommand : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        if (_isExecutingCommand) {
            if (!Filter<EnemyTag>(_worlds->GameWorld()).IsEmpty()) return;
            Globals<SpawnPortalEvent>::Publish(_worlds->GameWorld());
            _isExecutingCommand = false;
        } else if (!_commands.IsEmpty()) {
            // The command is not registered as a one-frame event in this module, so it is
            // destroyed by hand. Commands found together merge into one wait; one that arrives
            // during a wait stays in the filter until that wait is over.
            for (Entity command : _commands.Entities())
                command.Destroy();
            _isExecutingCommand = true;
            // Waves that went on spawning could keep the enemy filter from ever being empty.
            StageEventUtils::PauseEnemyWavesSpawn(*_worlds);
        }
    }

private:
    Ref<RunWorlds> _worlds;
    bool _isExecutingCommand = false;
    Filter<WaitForAllEnemiesToDieAndSpawnPortalCommand> _commands{World()};
};

// Turns an entry into its consequences. The three markers are tested independently, so one entry
// may have several of them, and entries found in the same Run are handled once.
class HandleHeroEnteredPortalEventSystem : public System {
public:
    HandleHeroEnteredPortalEventSystem(const RunEndPrompt& gameEnd, const IRunStart& start)
        : _gameEnd(gameEnd), _start(start) {}

    void Init() override {
        _worlds = Injected<RunWorlds>();
        _tracker = Injected<GameProgressionTracker>();
    }

    void Run() override {
        if (_entries.IsEmpty()) return;
        Log::Info("Hero entered portal event");
        const Entity hero = _worlds->Hero();
        if (hero.IsAlive()) {
            // Called for its effect, as the result is dropped: it puts the tag on the hero.
            hero.Get<AbilityUsageDisabledTag>();
            Globals<ApplyInvincibilityEffectEvent>::Publish(hero, {PortalInvincibility});
        }
        Globals<CompleteStageAchievementEvent>::PublishDelayed(World());
        if (!_toArtefacts.IsEmpty()) Globals<GivePlayerArtefactEvent>::Publish(World());
        if (!_toFinish.IsEmpty()) Globals<HeroWinEvent>::Publish(World());
        // Has to run before anything moves the tracker on, since the number recorded comes from
        // its current stage index.
        RecordStoryProgress();
        if (!_toNextStage.IsEmpty()) _gameEnd.ShowWinEffectAndLoadNextStage();
    }

private:
    void RecordStoryProgress() const {
        const RunScenario& run = *_worlds->Scenario().Get<RefComponent<RunScenario>>().Reference;
        if (run.GameMode() != GameModeEnum::Story) return;
        const auto hero = _start.Hero();
        IStorageService& storage = Injected<IStorageService>();
        // A run without a hero in its start data, or a hero without a record, leaves the storage
        // untouched.
        HeroStorageData* record = hero ? storage.HeroesProvider().GetHeroData(hero->CharacterId()) : nullptr;
        if (!record) return;
        // The index counts from 0 and the record from 1: finishing index 2 records stage 3.
        const int stageNumber = _tracker->GameProgression.GetStageIndex() + 1;
        // The record never goes down: with 5 stored, finishing stage 3 returns here, while
        // finishing stage 5 again writes the same number and saves.
        if (stageNumber < record->StoryModeData.CompletedStageNumber) return;
        record->StoryModeData.CompletedStageNumber = stageNumber;
        storage.SaveAll();
    }

    const RunEndPrompt& _gameEnd;
    const IRunStart& _start;
    Ref<RunWorlds> _worlds;
    Ref<GameProgressionTracker> _tracker;
    Filter<HeroEnteredPortalEvent> _entries{World()};
    Filter<GiveArtefactsOnPlayerEnterPortalHandler> _toArtefacts{World()};
    Filter<FinishGameOnPlayerEnterPortalHandler> _toFinish{World()};
    Filter<LoadNextStageOnPlayerEnterPortalHandler> _toNextStage{World()};
};

class HandleSpawnPortalEventSystem : public System {
public:
    explicit HandleSpawnPortalEventSystem(const WorldData& worldData) : _portal(worldData.Portal) {}

    void Init() override {
        _worlds = Injected<RunWorlds>();
        // May be null, which PortalPlace takes to mean that there are no obstacles.
        _obstacles = TryInjected<const ObstacleMapSystem>();
    }

    void Run() override {
        if (_spawns.IsEmpty()) return;
        const Entity hero = _worlds->Hero();
        if (hero.IsDead()) return;
        // Each event gets its own portal and its own draw of a place.
        for (int count = _spawns.Count(); count > 0; --count) {
            const Vec2 at = PortalPlace(hero.Get<PositionComponent>().Position(), _obstacles);
            const Ref<GameObject> portal = Instantiate(_portal, {.Position = Vec3(at, 0)});
            // The worlds are handed over in the same pass that creates the portal, before the hero
            // can step in.
            if (const Ref<PortalEntity> entrance = portal ? portal->GetComponent<PortalEntity>() : nullptr)
                entrance->Serve(*_worlds);
            Log::Info("Exit portal opened");
            StageEventUtils::StopAndDestroyAllQuests(*_worlds);
            Globals<PullAllDropsEvent>::Publish(hero);
        }
    }

private:
    Ref<RunWorlds> _worlds;
    // The heat map module's, earlier in the same list.
    const ObstacleMapSystem* _obstacles = nullptr;
    Template<GameObject> _portal;
    Filter<SpawnPortalEvent> _spawns{World()};
};

} // namespace

void ScenarioPortalModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleHeroEnteredPortalEventSystem>(_gameEnd, _start);
    // Runs after the entry handler in the same list. Its command is missing from InjectEvents
    // because Run destroys it itself.
    systems.Add<HandleWaitForAllEnemiesToDieAndSpawnPortalCommand>();
}

void ScenarioPortalModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<HeroEnteredPortalEvent>();
}

void GameplayPortalModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleSpawnPortalEventSystem>(_worldData);
}

void GameplayPortalModuleInjector::InjectEvents(SystemList& systems) const {
    // Belongs to this injector and not the scenario one, because the event is both published and
    // read in the game world.
    systems.OneFrame<SpawnPortalEvent>();
}

} // namespace dravelund

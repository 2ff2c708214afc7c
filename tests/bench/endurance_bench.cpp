#include "bench/allocations.h"
#include "bench/brief.h"
#include "core/ecs/world_provider.h"
#include "engine/base/live_counts.h"
#include "engine/ecs/filter.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "platform/files.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "support/temp_folder.h"

#include <chrono>
#include <ctime>
#include <iostream>

// The game played for long stretches by the playtests' bot, on virtual time: how its frames last, what it holds in
// memory, how long its launch and its loads take, and whether one run leaves anything behind for the next.

namespace dravelund {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The steps that the cases put together. A brief check's "minute" is two seconds.
std::string Steps() {
    return R"(
menu: [{wait: {scene: scenes/main_menu, within: 60}}]
endless: [{run: {scenario: scenarios/registry/endless}}, {wait: {hero: {alive: true}}}]
minute: [{play: )" +
           std::to_string(Sized(60, 2)) +
           R"(}]
leave:
  - present: results
  - wait: {visible: Main Menu, within: 20}
  - tap: Main Menu
  - wait: {scene: scenes/main_menu, within: 20}
)";
}

// The real game from its launch, with its own content and a fresh save, driven by the playtests' steps.
class Game {
public:
    explicit Game(bool drawn = false)
        : _session({.DataFolder = _data.Path(),
                    .ShotsFolder = _data / "shots",
                    .ContentFolders = {platform::ResourceFolder() / "content"},
                    // The menu is where the consent has been given already.
                    .Scene = "scenes/main_menu"}) {
        _steps.Write("steps.yaml", Steps());
        _document = &_files.Read(_steps / "steps.yaml");
        if (drawn)
            _session.Launching.Subscribe(&_session.Subscriptions,
                                         [] { Display::OpenWindow("Dravelund", Vec2i(720, 1280)); });
        _session.BeforeFrame.Subscribe(&_session.Subscriptions, [this] { _frameStart = Clock::now(); });
        _session.AfterFrame.Subscribe(&_session.Subscriptions, [this] {
            if (TimesFrames) FrameMilliseconds.push_back(MillisecondsSince(_frameStart));
        });
    }

    // The launch up to the main menu, in milliseconds.
    double Launch() {
        const auto start = Clock::now();
        _session.EnsureRunning();
        Play("menu");
        return MillisecondsSince(start);
    }
    // An endless run from the main menu, until its hero is there; in milliseconds.
    double StartRun() {
        const auto start = Clock::now();
        Play("endless");
        return MillisecondsSince(start);
    }
    void Play(const char* steps) { _script.Play(playtest::Required(*_document, steps)); }

    // Keeps the hero alive from now on, however the bot fares: before every frame it is invincible for long, whatever
    // shorter invincibility a pick-up or a shield gave it, and healed.
    void Protect() {
        _session.BeforeFrame.Subscribe(&_session.Subscriptions, [] {
            if (!HeroIsAlive()) return;
            const Entity hero = WorldProvider::Hero();
            hero.Get<InvincibilityEffectComponent>().LeftDuration = 1e6f;
            hero.Get<HealthComponent>().CurrentHealth = hero.Get<MaxHealthComponent>().GetClampedValue();
        });
    }
    static bool HeroIsAlive() { return WorldProvider::Exists() && WorldProvider::Hero().IsAlive(); }

    // Those of the frames run while it is on.
    bool TimesFrames = false;
    std::vector<double> FrameMilliseconds;

private:
    TempFolder _data, _steps;
    playtest::Session _session;
    playtest::ScriptFiles _files;
    playtest::Script _script{_session, _files};
    const Node* _document = nullptr;
    Clock::time_point _frameStart;
};

void ReportFrames(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    double sum = 0;
    for (const double frame : milliseconds)
        sum += frame;
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    state.counters["mean_ms"] = sum / static_cast<double>(milliseconds.size());
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

// An hour of the endless mode, undrawn. The bot plays, the hero cannot die, and every level-up is taken.
void EndlessHour(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game game;
        game.Launch();
        game.StartRun();
        game.Protect();
        game.TimesFrames = true;
        int mostEnemies = 0;
        for (int minute = 0; minute < minutes; ++minute) {
            game.Play("minute");
            mostEnemies = std::max(mostEnemies, Filter<EnemyTag>(WorldProvider::GameWorld()).Count());
            if (!Game::HeroIsAlive()) return state.SkipWithError("the hero died");
        }
        ReportFrames(state, game.FrameMilliseconds);
        state.counters["level"] = WorldProvider::Hero().Get<ExperienceComponent>().CurrentLevel;
        state.counters["most_enemies"] = mostEnemies; // Of those counted at the end of each minute.
    }
    const MemoryUse memory = MeasureMemory();
    state.counters["peak_rss_mb"] = memory.PeakResident;
    state.counters["rss_mb"] = memory.Resident;
}
BENCHMARK(EndlessHour)->Arg(Sized(60, 1))->Iterations(1)->Unit(benchmark::kSecond);

// Fifty short endless runs in a row, each left by its results screen for the main menu. What stays behind after
// each is printed; the counters say how far the last run's exceeds the second's.
void RunAfterRun(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game game;
        game.Launch();
        MemoryUse second;
        std::size_t secondOwners = 0;
        int secondEntities = 0;
        for (int run = 1; run <= runs; ++run) {
            game.StartRun();
            game.Play("minute");
            game.Play("leave");
            const MemoryUse memory = MeasureMemory();
            const std::size_t owners = LiveOwnerCount();
            const int entities = LiveEntityCount();
            std::cout << Format("run {0,2}: {1,7:0.0} MB resident, {2,7:0.0} MB of heap, {3} objects, {4} entities\n",
                                run, memory.Resident, memory.Heap, owners, entities);
            if (run == 2) std::tie(second, secondOwners, secondEntities) = std::tuple(memory, owners, entities);
            if (run == runs) {
                state.counters["more_rss_mb"] = memory.Resident - second.Resident;
                state.counters["more_heap_mb"] = memory.Heap - second.Heap;
                state.counters["more_objects"] = static_cast<double>(owners) - static_cast<double>(secondOwners);
                state.counters["more_entities"] = entities - secondEntities;
            }
        }
    }
}
BENCHMARK(RunAfterRun)->Arg(Sized(50, 2))->Iterations(1)->Unit(benchmark::kSecond);

// The launch up to the main menu, and the load of a run's scene from there, in wall time. The clock is virtual, so
// what the game makes the player wait for costs only its frames.
void LaunchAndLoad(benchmark::State& state) {
    double launches = 0, loads = 0;
    for (auto _ : state) {
        Game game;
        launches += game.Launch();
        loads += game.StartRun();
    }
    state.counters["launch_ms"] = benchmark::Counter(launches, benchmark::Counter::kAvgIterations);
    state.counters["load_ms"] = benchmark::Counter(loads, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LaunchAndLoad)->Iterations(Sized(5, 1))->Unit(benchmark::kMillisecond);

// A minute of an ordinary stage, drawn in a real window of 720 x 1280: it needs a display. With `passes:0` the
// camera's full-screen passes are left out (all but the wounds', which a protected hero never shows), and with
// `world:0` too the world's drawing, so that the three cases of one run tell what each costs: the last one reports
// the differences, `passes_ms` and `world_ms`.
void DrawnStage(benchmark::State& state) {
    const bool withPasses = state.range(0) != 0, withWorld = state.range(1) != 0;
    // The CPU a frame of the cases so far, with passes and world, and with the world alone.
    static std::optional<double> whole, worldAlone;
    for (auto _ : state) {
        Game game(true);
        // With the window's shaders to compile and its textures to send, and every frame of the waits drawn.
        game.TimesFrames = true;
        state.counters["launch_ms"] = game.Launch();
        state.counters["launch_worst_ms"] = std::ranges::max(game.FrameMilliseconds);
        game.FrameMilliseconds.clear();
        state.counters["load_ms"] = game.StartRun();
        state.counters["load_worst_ms"] = std::ranges::max(game.FrameMilliseconds);
        state.counters["load_frames"] = static_cast<double>(game.FrameMilliseconds.size());
        game.FrameMilliseconds.clear();
        game.Protect();
        if (!withPasses) Display::SetQualityLevel(0);
        Display::SetShowsWorld(withWorld);
        const std::clock_t cpu = std::clock();
        game.Play("minute");
        Display::SetQualityLevel(1);
        Display::SetShowsWorld(true);
        ReportFrames(state, game.FrameMilliseconds);
        // The rasteriser's threads too: what the frames would cost a machine with nothing else to do.
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC /
                             static_cast<double>(game.FrameMilliseconds.size());
        state.counters["cpu_ms"] = cpuMs;
        state.counters["fps"] = 1000 / state.counters["mean_ms"];
        if (withPasses && withWorld) whole = cpuMs;
        if (!withPasses && withWorld) worldAlone = cpuMs;
        if (!withPasses && !withWorld && whole && worldAlone) {
            state.counters["passes_ms"] = *whole - *worldAlone;
            state.counters["world_ms"] = *worldAlone - cpuMs;
        }
    }
}
BENCHMARK(DrawnStage)
    ->ArgNames({"passes", "world"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace dravelund

/*
 * Launches the game on virtual time, takes it from the main menu into a generated run, and times
 * its frames under three kinds of load. ContentFor turns a Situation into content, which Field
 * writes out before anything loads it. Field then tops up the shots and trims or tops up the drops
 * ahead of each application frame, so the load stays steady while things die. MeasureFrames warms
 * the field up, measures it and reports averages and a percentile. A logged error ends the waits
 * of the launch and marks the benchmark as failed.
 */
#include "app/launch.h"
#include "app/modules.h"
#include "bench/allocations.h"
#include "bench/brief.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/render/screen.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/statistics_components.h"
#include "meta/startup/game_startup_service.h"
#include "platform/files.h"
#include "playtest/publisher.h"
#include "scenario/run_scenario.h"
#include "support/temp_folder.h"

#include <chrono>

// Whole frames of the real game scene, with everything but the drawing.
namespace dravelund {
namespace {

constexpr int Shots = 300;
constexpr int Drops = 1'000;
// Both figures are set while the program starts, and the situations and BENCHMARK lines further
// down read them then, so they have to stay above those.
const int WarmUpFrames = Sized(3'600, 30); // Long enough for the crowd to gather, and for most buffers to have grown.
// Also the fixed number of iterations, so a benchmark is not run again and again to find one, with
// the launch and warm-up repeated each time.
const int MeasuredFrames = Sized(1'200, 2);

struct Situation {
    // Shares of the whole crowd. Those of Fight add up to 100: 40 + 24 + 20 + 10 + 4 + 1 + 1.
    std::vector<std::pair<const char*, int>> PercentByEnemy;
    // A piece of YAML that ContentFor pastes in as the shot's definition. It has to load even
    // where the abilities do the shooting, as Field loads it either way.
    const char* Shot;
    bool HeroFights;
    // The member hides the constant of the same name, hence the qualified one.
    int WarmUpFrames = dravelund::WarmUpFrames;
    // Equipped at the start. Their shots take the place of the bench's own.
    std::vector<const char*> Abilities = {};
};

// Shots plough through the crowd, which dies, drops loot and is replaced by the waves.
const Situation Fight{{{"demons/imp", 40},
                       {"bugs/bug", 24},
                       {"angels/angel", 20},
                       {"machines/drone", 10},
                       {"demons/glutton", 4},
                       {"demons/hound", 1},
                       {"demons/cinder", 1}},
                      "{like: abilities/ice_lance/lance, damage: 1, speed: 6, penetrationCount: 1000}",
                      true};

// Nothing is born and nothing dies.
const Situation Lull{{{"demons/imp", 50}, {"bugs/bug", 25}, {"angels/angel", 25}},
                     "{like: abilities/ice_lance/lance, damage: 0, speed: 0.01, duration: 1000, "
                     "penetrationCount: 1000000}",
                     false,
                     // Until every buffer has met its largest crowd, which takes each shot's memory of whom it hit
                     // a while.
                     4 * WarmUpFrames};

// Late in a run: six weapons at their last levels, his own and others, do all the fighting.
const Situation LateGame{Fight.PercentByEnemy,
                         "{like: abilities/ice_lance/lance}",
                         true,
                         WarmUpFrames,
                         {"abilities/ice_lance/level5", "abilities/frost_drones/level5", "abilities/shotgun/level5",
                          "abilities/mortar/level5", "abilities/flaying_disc/level5", "abilities/turret/level5"}};

// Builds the text of bench.yaml. Each enemy's target is its percentage of the crowd, rounded down:
// of 500 enemies, 40 percent are 200 and 1 percent is 5. Below 100 enemies a share of 1 percent
// would come to none. The doubled braces come out of Format as single ones.
std::string ContentFor(const Situation& situation, int enemies) {
    std::string parts;
    for (const auto& [enemy, percent] : situation.PercentByEnemy)
        parts += Format("{{type: PeriodicWavePart, enemyData: enemies/{0}, targetCount: {1}, spawnAmount: 50}},", enemy,
                        enemies * percent / 100);
    // The keys are loaded by the file's name and their own, such as bench/run, bench/shot and
    // bench/gem, so a key renamed here has to be renamed in Field too.
    return "plan: {type: WavesData, waves: [{time: [0, 15], waveParts: [" + parts + "]}]}\n" +
           "shot: " + situation.Shot + R"(
gem: {like: drops/experience/gem, upgradeVersion: ~}
map: {like: maps/graveyard/map, stages: [{waves: [plan]}]}
run: {type: RunScenario, scenarioId: bench, gameMode: Story, stagesCount: 1, mapsByStage: [{maps: [map]}], rules: {}}
)";
}

// The game, with an invincible hero who walks in a circle among a steady number of enemies, shots and drops.
class Field : public Owner {
public:
    Field(const Situation& situation, int enemies)
        : _application({.DataFolder = _data.Path(),
                        .ContentFolders = {_content.Path(), platform::ResourceFolder() / "content"},
                        .TimeSource = std::make_shared<VirtualClock>()}) {
        _content.Write("bench.yaml", ContentFor(situation, enemies));
        Log::SetEcho(false);
        // Subscribed before the launch, so that errors during loading are caught as well. A later
        // error replaces an earlier one.
        Log::Written().Subscribe(this, [this](const LogEntry& entry) {
            if (entry.Level >= LogLevel::Error) Failure = entry.Message;
        });
        Screen::SetWindowSize({1080, 1920});
        RegisterGameTypes();
        playtest::GiveConsent();
        LaunchGame("scenes/main_menu");
        // Loading goes on from frame to frame, so frames are run until the scene is there. The
        // check of Failure keeps a launch that logged an error from waiting for ever.
        while (!Scenes::Find("scenes/main_menu") && Failure.empty())
            _application.Frame();
        // The run is chosen in the menu's services before the game scene is loaded.
        Scenes::Active().Services()->Resolve<IGameStartupService>().SetRunScenario(
            Content::Load<RunScenario>("bench/run"));
        Scenes::Load("scenes/game");
        // The hero comes some frames after the scene is asked for; the rest of the constructor
        // needs him alive.
        while (WorldProvider::Hero().IsDead() && Failure.empty())
            _application.Frame();

        _hero = WorldProvider::Hero();
        Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(_hero, {1e6f});
        if (!situation.HeroFights) _hero.Get<AbilityUsageDisabledTag>();
        for (const char* ability : situation.Abilities)
            Content::Load<BaseItemData>(ability)->Equip(_hero);
        // With a target of zero, Frame never finds a shot missing, and only the abilities fire.
        _shots = situation.Abilities.empty() ? Shots : 0;
        _shot = Content::Load<BaseProjectileData>("bench/shot");
        _gem = Content::Load<DropData>("bench/gem");
    }

    void Frame() {
        // A circle of radius 3 at 0.8 radians a second: one round takes about 7.9 seconds of game
        // time.
        _hero.Get<PositionComponent>().SetPosition(RotateVector({3, 0}, Time::Now() * 0.8f));
        // At most 8 shots are added a frame, so an empty field needs at least 38 frames to reach
        // 300, and the shots do not all start at once. With more shots than the target the number
        // is negative and nothing is made.
        for (int count = 0, missing = _shots - Count<ProjectileComponent>(); count < std::min(missing, 8); ++count) {
            // The shot starts within 7 units of the centre and aims at a point 1 unit away, in a
            // random direction.
            const Vec2 from = Random::InsideUnitCircle() * 7.f;
            _shot->CreateProjectile(_hero, from, from + Around(1, 1), 1, 0);
            ++Replaced;
        }
        const Filter<DropItemComponent> drops(WorldProvider::GameWorld());
        // With 1,003 drops this marks entries 2, 1 and 0. Going downward, an entry that left the
        // list would not shift those still to come.
        for (int extra = drops.Count() - Drops; extra > 0; --extra)
            Globals<DestroyEntityEvent>::Publish(drops.EntityAt(extra - 1));
        // No limit a frame here: the first frame asks for all 1,000. They land 5 to 7 units from
        // the centre, at least 2 from the hero's circle.
        for (int missing = Drops - drops.Count(); missing > 0; --missing, ++Replaced)
            _gem->TrySpawnDropAt(Around(5, 7), false, false);
        _application.Frame();
    }

    template <class Component>
    static int Count() {
        return Filter<Component>(WorldProvider::GameWorld()).Count();
    }
    int Kills() const { return _hero.Get<KillCountComponent>().KillCount; }

    // Empty as long as no error has been logged.
    std::string Failure;
    int Replaced = 0; // Shots and drops made, in the place of those that went.

private:
    // A point in a ring round the centre. The distance is drawn evenly, not the area, so points
    // lie denser towards the inner edge; equal limits give a fixed distance.
    static Vec2 Around(float nearest, float farthest) {
        const float distance = Random::Range(nearest, farthest);
        return RotateVector({distance, 0}, Random::Range(0.f, 2 * Pi));
    }

    // The folders stand before the application, which is given their paths as it is made, and so
    // they also outlive it.
    TempFolder _data, _content;
    Application _application;
    Entity _hero;
    AssetRef<BaseProjectileData> _shot;
    AssetRef<DropData> _gem;
    int _shots = Shots;
};

void MeasureFrames(benchmark::State& state, const Situation& situation) {
    Field field(situation, static_cast<int>(state.range(0)));
    for (int frame = 0; frame < situation.WarmUpFrames; ++frame)
        field.Frame();

    std::vector<double> milliseconds;
    // Reserved beforehand, as growing inside the measured step would be counted among the frame's
    // allocations.
    milliseconds.reserve(MeasuredFrames);
    // Taken after the warm-up, so that only the measured frames' kills and replacements are
    // reported.
    const int killsBefore = field.Kills(), replacedBefore = field.Replaced;
    double enemies = 0, shots = 0, drops = 0;
    MeasureWithAllocations(state, [&] {
        // This clock covers Field's frame with its topping up, but not the counting below. The
        // benchmark's own time includes both.
        const auto start = std::chrono::steady_clock::now();
        field.Frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        enemies += Field::Count<EnemyTag>();
        shots += Field::Count<ProjectileComponent>();
        drops += Field::Count<DropItemComponent>();
    });
    // Checked after the loop, so an error in any frame, from the launch on, discards the figures.
    if (!field.Failure.empty()) return state.SkipWithError(field.Failure.c_str());

    std::ranges::sort(milliseconds);
    // Of 1,200 sorted frames this is the one at index 1188, with 11 after it. Of the brief check's
    // two it is the slower.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    // What a frame really held, on average.
    for (const auto& [name, sum] : {std::pair("enemies", enemies),
                                    {"shots", shots},
                                    {"drops", drops},
                                    {"kills", field.Kills() - killsBefore},
                                    {"replaced", field.Replaced - replacedBefore}})
        state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

void Frame(benchmark::State& state) {
    MeasureFrames(state, Fight);
}
BENCHMARK(Frame)->Arg(500)->Arg(2'000)->Arg(10'000)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void QuietFrame(benchmark::State& state) {
    MeasureFrames(state, Lull);
}
void LateGameFrame(benchmark::State& state) {
    MeasureFrames(state, LateGame);
}
BENCHMARK(LateGameFrame)->Arg(2'000)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

BENCHMARK(QuietFrame)->Arg(2'000)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelund

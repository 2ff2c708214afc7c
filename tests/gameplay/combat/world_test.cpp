/*
 * Exercises the endless ground around the hero, the quests placed on it, the moving field with
 * whatever leaves it, and rectangular triggers. Most tests place the hero, run a few frames so
 * that the systems react, and then read the result back from the scene's sprites or from entities.
 * Others build a generator directly and leave the scenario unstarted, so that the only ground on
 * show is their own. Positions are in world units, and a cell or screen is 24 of them wide.
 */
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/triggers/rect_trigger_systems.h"
#include "gameplay/combat/world/game_world_module.h"
#include "gameplay/combat/world/ground_sources.h"
#include "gameplay/combat/world/world_components.h"
#include "gameplay/combat/world/world_generator.h"
#include "kit/camera/camera_controller.h"
#include "scenario/map_data.h"
#include "support/field_test.h"

#include <set>

namespace dravelund {
namespace {

using namespace testing;

// What the ground asks of the run above it: the start-up's game mode and the stage that the run has reached.
struct GroundRun : IGroundStartup, IStageProgress {
    bool IsImmortalChestRun() const override { return ImmortalChest; }
    int CurrentStageIndex() const override { return StageIndex; }

    // Tests change this after the module has been given Run, but before StartScenario, which is
    // when the ground is first laid.
    bool ImmortalChest = false;
    int StageIndex = 0;
};

// Starts the game world with the ground's module but with no scenario, so a test has no ground
// until it calls StartScenario or creates some itself.
class GameWorld : public FieldTest {
protected:
    GameWorld() {
        // The chunks here borrow the graveyard's chunk and differ in their stains. The map "even"
        // lists one chunk three times, so its cells look alike while the index chosen for each can
        // still be told apart. In "far_quests" the altar is repeated across stages to show that
        // duplicates are merged.
        WriteContent("maps/test", R"(
even: {type: MapData, mapVariants: [mapChunks: [plain, plain, plain]]}
plain: {like: maps/graveyard/_chunk, stains: ["..."]}
quests: {type: MapQuests, questChunkPerStage: [{questChunks: []}, {questChunks: [plain]}]}
questing: {type: MapData, mapVariants: [{mapChunks: [plain], quests: far_quests}]}
far_quests: {type: MapQuests, questChunkPerStage: [{questChunks: [altar]}, {questChunks: [altar, hunt]}]}
altar: {like: maps/graveyard/_chunk, stains: [".d."]}
hunt: {like: maps/graveyard/_chunk, stains: ["d.d"]}
)");
        // The module is a local that the lambdas capture by reference, so they may be called only
        // while this constructor runs.
        const GameWorldModuleInjector module(Run);
        StartGameWorld([&](SystemList& systems) { module.InjectSystems(systems); },
                       [&](SystemList& systems) { module.InjectEvents(systems); },
                       [this](SystemList& systems) { systems.Inject<const IStageProgress>(Run); });
    }

    // Hands the graveyard map to the running systems through a new scenario entity, then runs two
    // frames for the ground to appear.
    void StartScenario() {
        const Entity scenario = Scenario->NewEntity();
        scenario.Set(RefComponent<MapGround>{*Content::Load<MapData>("maps/graveyard/map")});
        WorldProvider::GetInstance().Worlds().SetScenario(scenario);
        RunFrames(2);
    }

    // The sprite of each cell that is shown.
    static std::map<std::pair<int, int>, AssetRef<Sprite>> Ground() {
        std::map<std::pair<int, int>, AssetRef<Sprite>> cells;
        for (const Ref<SpriteRenderer>& renderer : Scenes::FindAll<SpriteRenderer>()) {
            if (renderer->GetObject().Layer() != "Ground" || !renderer->IsActiveAndEnabled()) continue;
            const Vec2i cell = WorldGenerator::GetCellLocalPosition(renderer->GetTransform().Position2D());
            // A failed insertion means that two visible ground sprites share one cell, so every
            // call also checks that chunks do not overlap.
            EXPECT_TRUE(cells.emplace(std::pair(cell.x, cell.y), renderer->GetSprite()).second);
        }
        return cells;
    }

    // Moves the hero and gives the systems three frames to catch up before the ground is read.
    auto GroundAround(Vec2 place) {
        PutHeroAt(place);
        RunFrames(3);
        return Ground();
    }

    GroundRun Run;
};

// The nearest screen holds a position, a half going away from zero; screens' centres lie a screen apart.
TEST(WorldScreens, APositionIsInTheNearestScreenAndAHalfGoesAwayFromZero) {
    // With screens 24 wide, the edge between screens 0 and 1 is at 12. For -36 the quotient is
    // -1.5, which goes to -2, while 30 gives 1.25 and so 1.
    const std::pair<Vec2, Vec2i> cases[] = {
        {{11.9f, 0}, {0, 0}}, {{12, 0}, {1, 0}}, {{-12, 0}, {-1, 0}}, {{-11.9f, 30}, {0, 1}}, {{0, -36}, {0, -2}}};
    for (const auto& [position, screen] : cases)
        EXPECT_EQ(WorldGenerator::GetScreenLocalPosition(position), screen) << position.x << ", " << position.y;
    EXPECT_EQ(WorldGenerator::GetScreenLocalToWorld({1, -2}), Vec3(24, -48, 0));
    EXPECT_EQ(WorldGenerator::GetCellLocalToWorld({-1, 0}), Vec3(-24, 0, 0));
}

TEST_F(GameWorld, TheGroundComesWithTheScenarioMovesWithTheHeroAndIsFoundAgain) {
    EXPECT_THAT(GroundAround({}), IsEmpty());
    StartScenario();
    const auto home = Ground();
    EXPECT_THAT(home, SizeIs(9));
    // 11.9 is still within the middle screen, so neither the cells nor their sprites may change.
    EXPECT_EQ(GroundAround({11.9f, 0}), home);
    // -12 is already in screen -1, so the block of three by three covers columns -2 to 0 and
    // column 1 is dropped.
    EXPECT_THAT(GroundAround({-12, 0}), AllOf(SizeIs(9), Contains(Key(Pair(-2, 1))), Not(Contains(Key(Pair(1, 0))))));
    // A jump of ten screens at once must still leave a full block around the hero, not just one
    // new row.
    EXPECT_THAT(GroundAround({-24, 240}), AllOf(SizeIs(9), Contains(Key(Pair(-1, 10)))));
    GroundAround({-24, 0});
    // The map compares sprites as well as cells, so a cell that was left and met again must get
    // the same chunk as before.
    EXPECT_EQ(GroundAround({}), home);

    Globals<ChangeGameWorldEvent>::Publish(*Game, {Content::Load<MapData>("maps/test/even")});
    const auto changed = GroundAround({0, 24});
    // All the chunks of "even" are the same, so a single differing sprite would be a leftover of
    // the old map.
    EXPECT_THAT(changed, AllOf(SizeIs(9), Each(Pair(_, changed.begin()->second))));
}

TEST_F(GameWorld, TheImmortalChestsModeKeepsAWiderBlock) {
    Run.ImmortalChest = true;
    StartScenario();
    // Seven cells by seven, against three by three in the ordinary mode.
    EXPECT_THAT(Ground(), SizeIs(49));
    EXPECT_THAT(GroundAround({24, 0}), SizeIs(49));
}

TEST_F(GameWorld, EveryChunkOfTheMapFillsItsCellAndLeavesTheStartClear) {
    for (const Template<Chunk>& chunk :
         Content::Load<MapData>("maps/graveyard/map")->GetRandomMapVariant().MapChunks()) {
        EXPECT_TRUE(chunk->ValidateChunk());
        // No scenario is started, so this chunk is the only ground and the only source of
        // obstacles.
        const ChunkInstance placed = chunk->Create({});
        RunFrames(3);
        EXPECT_THAT(Ground().at({0, 0})->Bounds().Size(), IsAt(24, 24));
        EXPECT_FALSE(Filter<ObstacleMapEntityTag>(*Game).IsEmpty());
        const ObstacleMapSystem& obstacles = *ObstacleMapSystem::Instance();
        // The hero starts at the origin, so a chunk may have obstacles but must put no heat there.
        EXPECT_EQ(obstacles.HeatAt(obstacles.WorldToGrid({})), 0);
        placed.Destroy();
        RunFrames(3);
        EXPECT_TRUE(Filter<ObstacleMapEntityTag>(*Game).IsEmpty());
    }
}

TEST_F(GameWorld, EachTemplateHasItsTrialAndTheFirstTakesTheRest) {
    const WorldGenerator generator(*Content::Load<MapData>("maps/test/even"), 0, {}, *Clock);
    std::array<float, 3> shares{};
    for (int cell = 0; cell < 10000; ++cell)
        shares.at(generator.GetRandomChunkPosition(Vec2(cell % 100 - 50, cell / 100 - 50) * 24.f)) += 1e-4f;
    // Each of the three templates gets a trial with a chance of 1/3. The first wins 9/27, the
    // second 2/3 * 1/3 = 6/27 and the third 4/9 * 1/3 = 4/27. The 8/27 in which every trial fails
    // goes to the first, making 17/27. The tolerance allows for the sampling of 10000 cells.
    EXPECT_THAT(shares, Pointwise(FloatNear(0.02f), {17 / 27.f, 6 / 27.f, 4 / 27.f}));
}

// The generator is told where the hero's screen is in world units, a cell being 24 of them, and steps in screens.
TEST_F(GameWorld, TheGeneratorFollowsAScreenGivenInWorldUnits) {
    const auto shownCells = [] {
        std::set<std::pair<int, int>> cells;
        for (const auto& [cell, sprite] : Ground())
            cells.insert(cell);
        return cells;
    };
    const auto block = [](int left, int bottom) {
        std::set<std::pair<int, int>> cells;
        for (int x = left; x < left + 3; ++x)
            for (int y = bottom; y < bottom + 3; ++y)
                cells.emplace(x, y);
        return cells;
    };
    WorldGenerator generator(*Content::Load<MapData>("maps/test/even"), 0, {}, *Clock);
    ASSERT_EQ(generator.Screens(), Vec2i(3, 3));
    // {48, 24} is screen (2, 1), so the block's lower left cell is (1, 0). Were the argument taken
    // as screens, the block would lie far away.
    generator.GenerateMap({48, 24});
    EXPECT_EQ(shownCells(), block(1, 0));
    // The first argument is the new place in world units, the second the step in screens that led
    // there.
    generator.UpdateWorld({48, 48}, {0, 1});
    EXPECT_EQ(shownCells(), block(1, 1));
}

// A quest's ground, met first in the middle of a walk and kept for good, would be a hitch then and a step in memory.
TEST_F(GameWorld, EveryQuestChunkOfTheMapIsBakedBeforeItIsMet) {
    const auto map = Content::Load<MapData>("maps/test/questing");
    const std::vector<Template<Chunk>> quests = map->GetRandomMapVariant().MapQuests()->AllQuestChunks();
    // The stages list altar, altar and hunt, but each chunk is returned once.
    ASSERT_THAT(quests, SizeIs(2));
    EXPECT_FALSE(quests[0]->IsBaked() || quests[1]->IsBaked());
    // Constructing the generator is the whole act under test. It is given stage 0, yet hunt, which
    // only the second stage uses, must be baked too.
    const WorldGenerator generator(*map, 0, {}, *Clock);
    EXPECT_TRUE(quests[0]->IsBaked() && quests[1]->IsBaked());
}

TEST_F(GameWorld, QuestsComeByTheFifthRollSpacedOutAndFiveAtMost) {
    const auto quests = Content::Load<MapQuests>("maps/test/quests");
    const auto questsInFiveCells = [](QuestChunkGenerator& generator) {
        int count = 0;
        for (int cell = 0; cell < 5; ++cell)
            count += bool(generator.TrySpawnQuestChunk());
        return count;
    };
    // Stage 0 has an empty list and so never yields a quest. Stage 7 lies beyond the two stages
    // listed and must still yield one.
    QuestChunkGenerator questless(quests, {}, 0, *Clock), late(quests, {.MinTimeBeforeQuestSpawns = 1}, 7, *Clock);
    for (int round = 0; round < 7; ++round) {
        RunSeconds(1.1);
        // The bool compares as 1 or 0: one quest in each of the first five rounds, none after.
        // Waiting 1.1 seconds passes the minimum time of 1, and the five cells tried straight
        // afterwards find it not yet passed again.
        EXPECT_EQ(questsInFiveCells(late), round < 5);
        EXPECT_EQ(questsInFiveCells(late), 0);
        EXPECT_EQ(questsInFiveCells(questless), 0);
    }
}

TEST_F(GameWorld, TheFieldMovesInWholeUnitsAndWhatFallsOutIsMovedOrDestroyed) {
    const Entity enemy = NewEntityAt({0, 40}), shot = NewEntityAt({0, 40}), near = NewEntityAt({0, 5});
    enemy.Get<RelocateOnExitWorldSpaceTag>();
    shot.Get<DestroyOnExitWorldSpaceTag>();
    near.Get<DestroyOnExitWorldSpaceTag>();
    GroundAround({2.7f, -0.5f});
    // Both coordinates are rounded down, not towards zero: 2.7 gives 2 and -0.5 gives -1.
    EXPECT_THAT(WorldSpace::WorldRect().Center(), IsAt(2, -1));
    EXPECT_TRUE(WorldSpace::WorldRect().Contains(PositionOf(enemy)));
    // The enemy is put back inside the field but out of view, so the player does not see it
    // appear.
    EXPECT_FALSE(View->IsInsideFOV(PositionOf(enemy)));
    EXPECT_TRUE(shot.IsDead());
    EXPECT_TRUE(near.IsAlive());

    const int rebuilds = ObstacleMapSystem::Instance()->FrameHashFunction();
    // This place rounds down to (2, -1) as well, so the field stays put and the obstacle map has
    // no reason to be rebuilt.
    GroundAround({2.1f, -0.9f});
    EXPECT_EQ(ObstacleMapSystem::Instance()->FrameHashFunction(), rebuilds);
}

TEST_F(GameWorld, AShotTurnsBackOnceAndFacesItsFlightEvenStraightDown) {
    const Entity shot = NewEntityAt({});
    shot.Set(VelocityComponent{{0, 10}});
    shot.Set(SpeedComponent(12));
    shot.Set(FlyTowardsOwnerOnExitWorldSpaceComponent{1});
    shot.Get<ProjectileComponent>().ProjectileOwner = Hero;
    RunUntil([&] { return shot.Get<VelocityComponent>().Velocity.y < 0; });
    // The shot flew at 10 but returns at 12: the turn takes its length from SpeedComponent, not
    // from the old velocity.
    EXPECT_THAT(shot.Get<VelocityComponent>().Velocity, IsAt(0, -12));
    EXPECT_EQ(shot.Get<RotationComponent>().RadAngle(), Pi);
    EXPECT_GT(RunUntil([&] { return shot.IsDead(); }), 60);
    // Angles are measured from straight up and grow anticlockwise, so flight to the right is -Pi /
    // 2 and straight down is Pi. A zero vector has no direction and gives 0.
    EXPECT_FLOAT_EQ(AngleOfFlight({1, 0}), -Pi / 2);
    EXPECT_EQ(AngleOfFlight({}), 0);
}

using RectTrigger = FieldTest;

TEST_F(RectTrigger, CallsEveryFrameWhileTheHeroIsInsideUntilTheHandlerLeaves) {
    WriteContent("gate", "{position: [5, 0], components: [TriggerRectEntityComponent: {size: 2}]}");
    StartGameWorld(
        [](SystemList& systems) { systems.Add<TrackRectTriggersSystem>().Add<HandleHeroInsideRectTriggerSystem>(); });
    int calls = 0, onceCalls = 0;
    const Entity trigger =
        Instantiate(LoadTemplate<TriggerRectEntityComponent>("gate"))->GetTriggerRect(*Game, this, [&] { ++calls; });
    auto& handlers = trigger.Get<OnHeroEnterTriggerCallback>();
    // The handler takes itself off while the callbacks are being called, so the list must bear
    // removal during a call. It captures the subscription by reference because that is assigned
    // only when AddCallback returns.
    Subscription once = handlers.AddCallback(this, [&] {
        ++onceCalls;
        handlers.RemoveCallback(once);
    });
    for (const float x : {6.f, 4.f, 0.f}) {
        PutHeroAt({x, 0});
        RunFrames(10);
    }
    // Of three stops of ten frames each, exactly one counts as inside. With size 2 around x = 5
    // the edges are 4 and 6, so the two edges are not treated alike.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(onceCalls, 1);
}

} // namespace
} // namespace dravelund

/*
 * Drives enemy behaviour from single states up to the complete enemies of the game. Many tests
 * take a puppet, add states and transitions by hand, enter the first state and let frames run; the
 * others let a brain from content wire the graph. Results are read from outside, as position,
 * health, casts or the component that marks the current state. The hero stands at the origin
 * unless a test moves him, and most expected numbers are distances or times reckoned from there,
 * at 60 frames a second.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/motion_components.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/pursue_from_distance_state.h"
#include "gameplay/actors/ai/states/pursue_state.h"
#include "gameplay/actors/ai/states/shield_state.h"
#include "gameplay/actors/ai/states/spawn_enemies_state.h"
#include "gameplay/actors/ai/states/wander_around_state.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/animation_components.h"
#include "kit/vfx/vfx_events.h"
#include "support/actors_test.h"

namespace dravelund {
namespace {

using namespace testing;

// A state's settings as content writes them.
template <class Data>
Data Authored(std::string_view yaml) {
    // Names the place that the parsed text claims to come from; the settings themselves are all in
    // the yaml passed in.
    static const Source source{"test", "test"};
    Data data;
    ReadValue(data, ParseYaml(yaml, source));
    return data;
}

// Stands in for a real spell. The counts sit in the logic, which is a shared content object, so
// they add up the casts of all its casters.
struct CountingLogic : BaseAbilityLogic {
    void Execute(Entity, Targets targets) override {
        ++Casts;
        LastTarget = targets.Nearest().Entity;
    }

    int Casts = 0;
    Entity LastTarget;
};

class Ai : public ActorsTest {
protected:
    Ai() {
        // Content names the logic by its type, so the type has to be known before an entry that
        // uses it is loaded.
        Types::Add<CountingLogic>();
        WriteContent("spells", R"(
first: {type: CountingLogic}
second: {type: CountingLogic}
one: {type: AbilityData, cooldown: 2, logic: first}
two: {type: AbilityData, cooldown: 2, logic: second}
)");
    }

    // An enemy in no state, for a test to wire by hand.
    Entity NewPuppet(Vec2 position) { return NewImp("maxHealth: 100, ai: {type: SimpleAiBrain}", position); }
    // Gives the same object that the abilities one and two run as first and second, which is why a
    // test can read their casts here.
    static CountingLogic& Spell(const std::string& name) { return *Content::Load<CountingLogic>("spells/" + name); }

    template <class State>
    static bool IsIn(Entity entity) {
        // The component is kept per state type. Where an entity has several states of one type,
        // its State pointer tells which of them is meant.
        return entity.Has<AiStateComponent<State>>();
    }
};

TEST_F(Ai, TheFirstTrueTransitionIsTakenAndAStateMayReenterItself) {
    const Entity puppet = NewPuppet({5, 0});
    auto& first = AddState<AiIdleState>(puppet);
    auto& second = AddState<AiIdleState>(puppet, Authored<AiIdleStateData>("{idleDuration: 1}"));
    // A false transition comes first and two true ones follow. The one to the second state must
    // win over the later one to the pursuit, so order decides and not the last match.
    first.AddTransition({&first, [](Entity) { return false; }});
    first.AddTransition({&second, Always});
    first.AddTransition({&AddState<AiPursueState>(puppet), Always});
    second.AddTransition({&second, [&](Entity) { return second.HasFinished(); }});
    std::string story;
    second.StateStartEvent.Subscribe(this, [&] { story += "in "; });
    second.StateFinishedEvent.Subscribe(this, [&] { story += "done "; });
    second.StateExitEvent.Subscribe(this, [&] { story += "out "; });

    first.OnStateEnter(puppet);
    RunSeconds(1.5);
    // The second state ends after 1 s, leaves and enters itself again, and at 1.5 s its second
    // stay is not yet over.
    EXPECT_EQ(story, "in done out in ");
    EXPECT_EQ(puppet.Get<AiStateComponent<AiIdleState>>().State, &second);
}

// Each of a crowd, larger than the checks look ahead, is asked about itself and moves to a state of its own.
TEST_F(Ai, AGraphLargerThanItsRoomKeepsItsOrderAndItsEvents) {
    // Twelve states in a ring, each with more transitions than it keeps in place: the first true one, to the next
    // state, must be taken over the later ones, and every state must raise its own entry.
    const Entity puppet = NewPuppet({5, 0});
    // All states are made before any are linked, as each needs the address of the next. The
    // pointers are used after further AddState calls, so adding a state must not move the earlier
    // ones.
    std::array<AiIdleState*, 12> ring{};
    for (AiIdleState*& state : ring)
        state = &AddState<AiIdleState>(puppet);
    std::string story;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The remainder closes the ring: after index 11 comes 0. Fourteen entries therefore read a
        // to l and then a and b again.
        AiIdleState& next = *ring[(i + 1) % ring.size()];
        ring[i]->AddTransition({ring[i], [](Entity) { return false; }});
        ring[i]->AddTransition({&next, Always});
        ring[i]->AddTransition({ring[0], Always});
        // The index is captured by value, since the loop variable is gone by the time the event is
        // raised.
        ring[i]->StateStartEvent.Subscribe(this, [&story, i] { story += static_cast<char>('a' + i); });
    }
    ring[0]->OnStateEnter(puppet);
    RunUntil([&] { return story.size() >= 14; }, 5);
    EXPECT_EQ(story, "abcdefghijklab");
}

// Counts how many of its kind have ended.
class ProbeState : public AiState<ProbeState> {
public:
    explicit ProbeState(int& ended) : _ended(ended) {}
    ~ProbeState() override { ++_ended; }

private:
    // The counter is the test's own variable, so it has to outlive the state that counts in it.
    int& _ended;
};

TEST_F(Ai, AGraphEndsWithItsEntityAndItsPlaceStartsEmpty) {
    int ended = 0;
    const Entity gone = NewPuppet({5, 0}); // its brain gives it an idle and a pursuing state
    for (int i = 0; i < 6; ++i)
        AddState<ProbeState>(gone, ended);
    // The brain's two states and the six probes.
    EXPECT_EQ(gone.Get<AiGraphComponent>().States().size(), 8);
    const AiGraphComponent* place = &gone.Get<AiGraphComponent>();
    gone.Destroy();
    // No frame has run since Destroy, so the states must end within that call. Exactly 6 also
    // means that none ended twice.
    EXPECT_EQ(ended, 6);

    const Entity next = NewPuppet({5, 0});
    // The rest has a point only if the new puppet's graph sits where the old one was; otherwise
    // leftovers of the old graph could not show.
    ASSERT_EQ(&next.Get<AiGraphComponent>(), place);
    const std::vector<BaseAiState*> states = next.Get<AiGraphComponent>().States();
    ASSERT_EQ(states.size(), 2);
    // The first of the brain's states is its idle one, and the pursuit must follow from it by the
    // new graph's own transitions.
    states[0]->OnStateEnter(next);
    RunSeconds(0.2);
    EXPECT_TRUE(IsIn<AiPursueState>(next));
    EXPECT_EQ(ended, 6);
}

TEST_F(Ai, EachOfACrowdTakesTheTransitionThatHoldsForItself) {
    struct Wired {
        Entity Puppet;
        BaseAiState* East;
        BaseAiState* West;
    };
    std::vector<Wired> crowd;
    for (int i = 0; i < 60; ++i) {
        // One in three stands to the east, 20 of the 60, spread over seven rows.
        const Entity puppet = NewPuppet({i % 3 == 0 ? 4.f : -4.f, static_cast<float>(i % 7)});
        auto& start = AddState<AiIdleState>(puppet);
        auto& east = AddState<AiIdleState>(puppet);
        auto& west = AddState<AiIdleState>(puppet);
        // The entity asked about comes in as the argument. If the answers of a batch were mixed
        // up, a puppet would land in the state for the other side, or in one that belongs to
        // another puppet.
        start.AddTransition({&east, [](Entity entity) { return PositionOf(entity).x > 0; }});
        start.AddTransition({&west, Always});
        start.OnStateEnter(puppet);
        crowd.push_back({puppet, &east, &west});
    }
    RunSeconds(0.5);
    for (const auto& [puppet, east, west] : crowd)
        EXPECT_EQ(puppet.Get<AiStateComponent<AiIdleState>>().State, PositionOf(puppet).x > 0 ? east : west);
}

TEST_F(Ai, AMeleeOverlayStrikesBesideTheMainState) {
    const Entity puppet = NewPuppet({0.5f, 0});
    AddState<AiIdleState>(puppet).OnStateEnter(puppet);
    // The strike runs as an overlay: it takes health while the idle state stays the current one,
    // and it is not itself marked as a state the puppet is in.
    AddMeleeAttackState(AddState<AiMeleeAttackState>(puppet, AiMeleeAttackStateData{}), puppet);
    RunSeconds(2.5);
    EXPECT_EQ(HealthOf(Hero), 80);
    EXPECT_TRUE(IsIn<AiIdleState>(puppet));
    EXPECT_FALSE(IsIn<AiMeleeAttackState>(puppet));
}

TEST_F(Ai, MeleeScalesWithForceAndOnlyASolidFreezeStopsIt) {
    const Entity imp = NewImp("ai: {meleeAttackState: {damage: 10, rate: 1}}", {0.5f, 0});
    // Force 150 turns the 10 of the settings into 15 a blow. One blow a second gives nothing at
    // 0.9 s and the first 15 by 1.4 s.
    imp.Set(ForceComponent(150));
    RunSeconds(0.9);
    EXPECT_EQ(HealthOf(Hero), 100);
    RunSeconds(0.5);
    EXPECT_EQ(HealthOf(Hero), 85);
    // The two freezes differ just in the middle value. At 0.5 the next blow still lands in its
    // second, and at 1 none lands.
    imp.Set(FreezeEffectComponent{9, 0.5f, 9});
    RunSeconds(1);
    EXPECT_EQ(HealthOf(Hero), 70);
    imp.Set(FreezeEffectComponent{9, 1, 9});
    RunSeconds(2);
    EXPECT_EQ(HealthOf(Hero), 70);
}

// Of blows landing in one frame those of the unfrozen land first, so they take what health is left.
TEST_F(Ai, APartlyFrozenStrikerLandsAfterTheFreeOnes) {
    const auto striker = [&](float freeze) {
        const Entity imp = NewImp("maxHealth: 100, ai: {meleeAttackState: {damage: 10, rate: 1}}", {0.5f, 0});
        if (freeze > 0) imp.Set(FreezeEffectComponent{9, freeze, 9});
        // A heal of 100 percent makes the damage dealt visible on the striker, and starting at 50
        // of 100 leaves room for it.
        imp.Set(VampirismComponent(100));
        HealthOf(imp) = 50;
        return imp;
    };
    // The numb one is made first, so the order of creation would favour it; that it comes second
    // must be due to its freeze.
    const Entity numb = striker(0.5f);
    const Entity free = striker(0);
    // One blow takes all of this. The free striker heals by 10 to 60, and the numb one finds
    // nothing left to take.
    HealthOf(Hero) = 10;
    RunUntil([&] { return HealthOf(Hero) <= 0; }, 3);
    RunFrames(3);
    EXPECT_EQ(HealthOf(free), 60);
    EXPECT_EQ(HealthOf(numb), 50);
}

TEST_F(Ai, APursuerKeepsItsPaceFacesItsTargetAndFleesWhenTold) {
    const Entity imp = NewImp("movementSpeed: 1", {-6, 0});
    RunSeconds(3);
    EXPECT_NEAR(PositionOf(imp).x, -3, 0.5);
    EXPECT_EQ(imp.Get<FacingDirectionComponent>().FacingDirection(), FacingDirection::Right);
    // Seven seconds at speed 1 are more than the 6 units of the way, so by now it has to be at the
    // hero and not past him.
    RunSeconds(4);
    EXPECT_LT(Length(PositionOf(imp)), 0.9);
    imp.Get<FleeFromTargetTag>();
    RunSeconds(3);
    EXPECT_GT(Length(PositionOf(imp)), 3);
}

// However close its target's last known spot, a fleeing walker still has a way to go: straight away from it.
TEST_F(Ai, AFleeingWalkerAHairsBreadthFromItsTargetStillStepsAway) {
    RunFrames();
    const Vec2 start = GroundHeatMapSystem::Instance()->GridToWorld({5, 5});
    const Entity walker = NewEntityAt(start);
    walker.Set(SpeedComponent(1));
    walker.Get<MovementLogicComponent>();
    walker.Get<AppliedForceComponent>();
    walker.Get<VelocityComponent>();
    // The spot lies 8e-6 to the left, so away means to the right. The walker still has to get a
    // direction of full length out of so short a difference; treating it as zero would leave the
    // walker standing.
    walker.Set(AiTargetComponent{.TargetPosition = start - Vec2(8e-6f, 0)});
    walker.Get<FleeFromTargetTag>();
    RunSeconds(0.5);
    EXPECT_GT(PositionOf(walker).x - start.x, 0.1);
    EXPECT_NEAR(PositionOf(walker).y, start.y, 1e-3);
}

// However near its goal, a pursuer still steps towards it. Its record of the target is refreshed in only a third of the
// frames, here with the pursuer as its own target, and in the others it reads a goal a hair's breadth ahead.
TEST_F(Ai, APursuerAHairsBreadthFromItsGoalStillStepsTowardsIt) {
    RunFrames();
    const Vec2 start = GroundHeatMapSystem::Instance()->GridToWorld({5, 5});
    const Entity pursuer = NewEntityAt(start);
    pursuer.Set(SpeedComponent(1));
    pursuer.Get<MovementLogicComponent>();
    pursuer.Get<AppliedForceComponent>();
    pursuer.Get<VelocityComponent>();
    AddState<AiPursueState>(pursuer).OnStateEnter(pursuer);
    // Five more holders of a target record, so that the refresh takes turns and does not reach the
    // pursuer in each frame. They stand 3 to 7 units up, out of its way.
    for (int other = 0; other < 5; ++other)
        NewEntityAt(start + Vec2(0, 3 + other)).Get<AiTargetComponent>();
    for (int frame = 0; frame < 30; ++frame) {
        // Written anew before each frame because the pursuer moves: the goal has to stay 8e-6
        // ahead of where it is now. The distance on record is put at 1, not at its true tiny
        // value, so that it does not read as having arrived.
        pursuer.Set(AiTargetComponent{
            .Target = pursuer, .TargetPosition = PositionOf(pursuer) + Vec2(8e-6f, 0), .SqrDistanceToTarget = 1});
        RunFrames();
    }
    // Thirty frames are half a second, which at speed 1 is at most 0.5. The bound of 0.1 allows
    // for the frames in which it is its own target and gets nowhere.
    EXPECT_GT(PositionOf(pursuer).x - start.x, 0.1);
    EXPECT_NEAR(PositionOf(pursuer).y, start.y, 1e-3);
}

TEST_F(Ai, AnEnemyThatIsGrowingInNeitherChasesNorStrikes) {
    // It starts within striking distance of the hero, so nothing but the disabled AI keeps him
    // unhurt until the 2 s are over.
    const Entity imp = NewEnemy("enemies/demons/imp", {0.5f, 0});
    StartRoutine(AiUtils::DisableAiForScaleDuration(imp, 2));
    RunSeconds(1.9);
    EXPECT_THAT(PositionOf(imp), IsAt(0.5, 0));
    EXPECT_EQ(HealthOf(Hero), 100);
    RunSeconds(0.5);
    EXPECT_LT(HealthOf(Hero), 100);
}

TEST_F(Ai, AStepTakesTheBestFreeCellAndSlowsInACrush) {
    RunFrames();
    const Vec2i origin(5, 5);
    const AiMaps maps{*GroundHeatMapSystem::Instance(), *AirHeatMapSystem::Instance(), *ObstacleMapSystem::Instance()};
    BaseHeatMapSystem& ground = maps.Ground;
    const Vec2 start = ground.GridToWorld(origin);
    // Each call puts a new walker on the same spot and asks for one step. No frame runs in
    // between, so the cells taken by earlier walkers stay taken for the later ones, and the order
    // of the calls matters.
    const auto step = [&](Vec2 direction, MovementLogicComponent logic = {}) {
        const Entity walker = NewEntityAt(start);
        AiUtils::AiGoInDirection(maps, walker, start, direction, logic, 1);
        const GoToCommand& command = walker.Get<GoToCommand>();
        const Vec2i offset = ground.WorldToGrid(command.TargetPosition) - origin;
        return std::tuple(offset.x, offset.y, command.SpeedDivider);
    };

    // The first five walkers use up the downward pattern cell by cell: ahead, the two beside that,
    // then the two at the sides. With all five taken the next two stay on their own cell at full
    // speed, and the eighth gets its speed divided by 6.
    const std::tuple<int, int, float> inTurn[] = {{0, -1, 1}, {1, -1, 1}, {-1, -1, 1}, {1, 0, 1},
                                                  {-1, 0, 1}, {0, 0, 1},  {0, 0, 1},   {0, 0, 6}};
    for (const auto& expected : inTurn)
        EXPECT_EQ(step({0.3f, -0.95f}), expected);
    // The fourth walker has already taken this cell on the ground. The air has a map of its own,
    // so it is still free there.
    EXPECT_THAT(step({0.95f, 0}, {MovementSpace::Air}), FieldsAre(1, 0, 1));

    ObstacleMapSystem& obstacles = *ObstacleMapSystem::Instance();
    // Blocks the first choice of the diagonal step, which then goes to the second, straight up.
    // The walker that ignores obstacles takes the blocked cell after all, as no walker has yet
    // stepped there.
    obstacles.SetHeatAt(obstacles.WorldToGrid(start) + Vec2i(-1, 1), 1);
    EXPECT_THAT(step({-0.7f, 0.7f}), FieldsAre(0, 1, 1));
    EXPECT_THAT(step({-0.7f, 0.7f}, {.IgnoreObstacles = true}), FieldsAre(-1, 1, 1));
}

// Each direction's step draws on the pattern of its sector: straight up or down, sideways, or aslant.
TEST(AiCells, EachSectorStepsByItsOwnPatternFromTheOrigin) {
    using Cells = std::array<Vec2i, 5>;
    // The origin is (3, 7) throughout. A pattern lists its cells from best to worst, with the cell
    // straight along the direction first.
    const Cells vertical{{{3, 6}, {4, 6}, {2, 6}, {4, 7}, {2, 7}}};
    EXPECT_EQ(AiUtils::GetVerticalCells(3, 7, -1), vertical);
    const Cells horizontal{{{4, 7}, {4, 8}, {4, 6}, {3, 8}, {3, 6}}};
    EXPECT_EQ(AiUtils::GetHorizontalCells(3, 7, 1), horizontal);
    const Cells diagonal{{{2, 8}, {3, 8}, {2, 7}, {4, 8}, {2, 6}}};
    EXPECT_EQ(AiUtils::GetDiagonalCells(3, 7, -1, 1), diagonal);

    // Sectors count clockwise from 0 for up, in steps of 45 degrees: 2 is right, 4 down, 6 left.
    // The directions with cos5Pi8 and cos7Pi8 lie right on a border, at 5 between down and
    // down-left and at 6 between left and up-left, and fix which side owns it.
    const std::tuple<Vec2, int, Cells> sectors[] = {{{0.3f, -0.95f}, 4, vertical},
                                                    {{0.95f, 0}, 2, horizontal},
                                                    {{-0.7f, 0.7f}, 7, diagonal},
                                                    {{AiUtils::cos5Pi8, -0.9238795f}, 5, {}},
                                                    {{AiUtils::cos7Pi8, 0.38268343f}, 6, {}},
                                                    {{-0.3f, 0.95f}, 0, {}}};
    for (const auto& [direction, sector, cells] : sectors) {
        EXPECT_EQ(AiUtils::GetDirection(direction), sector) << direction.x << ", " << direction.y;
        // Rows with an empty cell list check the sector number alone.
        if (cells[0] != Vec2i()) EXPECT_EQ(AiUtils::CalculatePotentialMovementCells(direction, {3, 7}), cells);
    }
    // A second call of one kind refills the array that the first handed out.
    const Cells& first = AiUtils::GetVerticalCells(0, 0, 1);
    // Whoever wants to keep the cells past the next call of the same kind has to copy them.
    AiUtils::GetVerticalCells(3, 7, -1);
    EXPECT_EQ(first, vertical);
}

TEST_F(Ai, AWalkerShovesThoseInItsWayButNoBoss) {
    for (const bool isBoss : {false, true}) {
        // The rounds use opposite sides of the hero, so the walkers left over from the first do
        // not push in the second.
        const float side = isBoss ? 1 : -1;
        const Entity bystander = NewPuppet({side * 2, 0});
        if (isBoss) bystander.Get<BossTag>();
        // It starts 0.6 behind the bystander and walks towards the hero at the origin, straight
        // through it.
        NewEnemy("enemies/demons/imp", {side * 2.6f, 0});
        RunSeconds(0.5);
        EXPECT_EQ(std::abs(PositionOf(bystander).x) < 2, !isBoss);
    }
}

// A crawler slowed far below a hair's breadth a frame is still pushed along the last bit of its way.
TEST_F(Ai, ACrawlerLeansIntoTheLastHairsBreadthOfItsWay) {
    const Entity crawler = NewEntityAt({});
    crawler.Set(SpeedComponent(1));
    const AppliedForceComponent& forces = crawler.Get<AppliedForceComponent>();
    // Speed 1 with a divider of 1e6 gives a force of 1e-6, far less a frame than the 2e-6 still to
    // go. The command must therefore outlast the frame, and the small force must not be rounded
    // away.
    crawler.Set(GoToCommand{{2e-6f, 0}, 1e6f});
    RunFrames();
    ASSERT_TRUE(crawler.Has<GoToCommand>());
    ASSERT_EQ(forces.ForceInstances.size(), 1u);
    EXPECT_FLOAT_EQ(forces.ForceInstances[0].Force.x, 1e-6f);
}

TEST_F(Ai, ASummonTargetsTheNearestFoeOnceThereAreThreeCandidates) {
    Hero.Get<SelectClosestTargetCommand>();
    // A reference, so that both checks below see the current target without asking again.
    const auto& target = Hero.Get<AiTargetComponent>().Target;
    NewPuppet({4, 0});
    RunSeconds(1.2);
    EXPECT_TRUE(target.IsNull());
    const Entity near = NewPuppet({0, 3});
    // This second hero stands nearest, at 1, but is no foe. The target has to be the puppet at 3,
    // and not the one at 4 either.
    NewHero("blot", {1, 0});
    RunSeconds(1.2);
    EXPECT_EQ(target, near);
}

TEST_F(Ai, ACasterWindsUpCastsOnceAndWaitsOutItsCooldown) {
    const Entity caster =
        NewImp("movementSpeed: 0, ai: {type: RangedCasterAiBrain, useAbilityStateData: {abilitySelectionMethod: All, "
               "abilities: [spells/one, spells/two], range: 5, useCustomAnimation: true, "
               "animation: art/enemies/tormentor/Attack}}",
               {4, 0});
    // A neighbour at distance 2, nearer to the caster than the hero at 4. The casts must still go
    // to the hero.
    NewEnemy("imp1", {6, 0});
    RunSeconds(0.9);
    EXPECT_EQ(Spell("first").Casts, 0);
    // The state's own animation is playing, so the usual animator is switched off for the time of
    // the cast and must be on again afterwards.
    EXPECT_FALSE(caster.Get<CharacterAnimatorComponent>().Enabled);
    RunSeconds(3);
    EXPECT_EQ(Spell("first").Casts, 1);
    EXPECT_EQ(Spell("second").Casts, 1);
    EXPECT_EQ(Spell("first").LastTarget, Hero);
    EXPECT_TRUE(caster.Get<CharacterAnimatorComponent>().Enabled);

    RunSeconds(0.7);
    // Set about 4.6 s after the start. At 6.1 s the first spell still stands at one cast, and by
    // 7.1 s it has its second.
    caster.Set(FreezeEffectComponent{2, 0.1f, 2});
    RunSeconds(1.5);
    EXPECT_EQ(Spell("first").Casts, 1);
    RunSeconds(1);
    EXPECT_EQ(Spell("first").Casts, 2);
}

// An animation that the state names is shown only when the state says that it uses it.
TEST_F(Ai, ACasterWindsUpInItsOwnAnimationUnlessItsStateUsesACustomOne) {
    const Entity caster = NewImp("movementSpeed: 0, ai: {type: RangedCasterAiBrain, useAbilityStateData: {ability: "
                                 "spells/one, range: 5, animation: art/enemies/tormentor/Attack}}",
                                 {4, 0});
    RunSeconds(0.9);
    // Makes sure that the caster is in the midst of its cast; outside it the animator's being on
    // would prove nothing.
    ASSERT_TRUE(caster.Has<AiStateComponent<AiAbilityState>>());
    EXPECT_TRUE(caster.Get<CharacterAnimatorComponent>().Enabled);
}

TEST_F(Ai, ADroneStaysPutAndDrawsItsAbilityAnewEachTime) {
    const Entity drone = NewImp("ai: {type: CombatDroneAiBrain, useAbilityData: {abilitySelectionMethod: Random, "
                                "abilities: [spells/one, spells/two], beforeCastTime: 0, afterCastTime: 0}}",
                                {4, 0});
    RunSeconds(30);
    EXPECT_THAT(PositionOf(drone), IsAt(4, 0));
    // Both spells share the turns: with no time before or after the cast, a cooldown of 2 s gives
    // 30 / 2 = 15 casts in all.
    EXPECT_EQ(Spell("first").Casts + Spell("second").Casts, 15);
    // The product is above 0 only if each of the two was drawn at least once.
    EXPECT_GT(Spell("first").Casts * Spell("second").Casts, 0);
}

TEST_F(Ai, AChargeWarnsAndThenRunsAtWhereTheTargetStood) {
    // The walking speed is next to nothing, so what is measured below is the charge.
    const Entity hound = NewImp(
        "movementSpeed: 0.01, ai: {type: MeleeChargeAiBrain, chargeState: {cooldown: 1, chargeDelay: 0.5}}", {4, 0});
    const Filter<CreateCautionEffectEvent> warnings(*Game);
    // Sixty frames are the cooldown of 1 s: no warning may come before it.
    EXPECT_GE(RunUntil([&] { return !warnings.IsEmpty(); }), 60);
    // The hero leaves after the warning. The run still goes along y = 0, at the origin where he
    // stood. For the first 0.4 of the 0.5 s of delay the hound keeps still with its speed at 0.
    Hero.Get<PositionComponent>().SetPosition({0, 3});
    RunSeconds(0.4);
    EXPECT_NEAR(PositionOf(hound).x, 4, 0.05);
    EXPECT_EQ(hound.Get<SpeedComponent>().GetClampedValue(), 0);

    RunUntil([&] { return IsIn<AiPursueState>(hound); });
    // Friction leaves a tenth of each frame's push for the next, so it runs a ninth further than its range.
    EXPECT_NEAR(PositionOf(hound).x, 4 - 5.55, 0.2);
    EXPECT_NEAR(PositionOf(hound).y, 0, 0.05);
    // The speed taken away for the charge is given back when the pursuit resumes.
    EXPECT_EQ(hound.Get<SpeedComponent>().GetClampedValue(), 0.01f);
}

// However near the spot it was told to run at, a charger has a way to go: its whole range, straight at that spot.
TEST_F(Ai, AChargerAHairsBreadthFromItsMarkStillRunsItsRangeAtIt) {
    const Entity puppet = NewPuppet({4, 0});
    puppet.Set(AiTargetComponent{.TargetPosition = PositionOf(puppet) + Vec2(8e-6f, 0)});
    auto& charge = AddState<AiChargeState>(puppet, Authored<AiChargeStateData>("{showTrailEffect: false}"));
    charge.OnStateEnter(puppet);
    RunUntil([&] { return charge.SubState() == AiChargeState::SubStates::Charge; });
    // The force has the full charge speed to the right, although the mark is just 8e-6 away on
    // that side.
    EXPECT_THAT(puppet.Get<GForceComponent>().Force, IsAt(charge.Data.ChargeSpeed(), 0));
}

// The charger's zone starts at its feet, and its link to the charger lifts it to half the charger's height.
TEST_F(Ai, AChargersZoneIsMadeAtItsFeetAndHangsAtHalfItsHeight) {
    const Entity puppet = NewPuppet({4, 0});
    const AiTargetComponent target{.TargetPosition = {0, 0}};
    puppet.Del<AiTargetComponent>(); // so that only the test steps the charge
    auto& charge = AddState<AiChargeState>(puppet, Authored<AiChargeStateData>("{showTrailEffect: false}"));
    charge.OnStateEnter(puppet);
    const Filter<DamageComponent, ChildComponent> zones(*Game);
    // The target is handed in by the test. This first call starts the wait, and the second, 0.3 s
    // later, takes the state into the charge.
    charge.Update(puppet, target);
    RunSeconds(0.3);
    const Vec2 feet = PositionOf(puppet);
    charge.Update(puppet, target);
    ASSERT_EQ(charge.SubState(), AiChargeState::SubStates::Charge);
    ASSERT_EQ(zones.Count(), 1);
    // No frame has run since the zone was made, so its link has not moved it yet: it still lies at
    // the feet read before the call, while the link already holds the height it will be lifted to.
    const auto [zone, damage, child] = *zones.begin();
    EXPECT_THAT(PositionOf(zone), IsAt(feet.x, feet.y));
    EXPECT_THAT(child.LocalPosition, IsAt(0, puppet.Get<HeightComponent>().Height / 2));
}

// The zone hangs at half the charger's height and the hero is hit at the feet, so a small one passes overhead.
TEST_F(Ai, EveryChargerHitsAHeroThatItRunsThroughSideways) {
    for (const char* name : {"demons/hound", "demons/tormentor", "bugs/wasp", "bugs/mantis", "machines/sawwheel"}) {
        SCOPED_TRACE(name);
        const Entity charger = NewEnemy(std::string("enemies/") + name, {3, 0});
        // Without walking speed it cannot wander into the hero, so the hit has to come from the
        // charge.
        charger.Set(SpeedComponent(0));
        HealthOf(Hero) = 100;
        RunUntil([&] { return IsIn<AiChargeState>(charger); });
        const float damage = charger.Get<AiStateComponent<AiChargeState>>().State->Data.ChargeDamage();
        RunUntil([&] { return !IsIn<AiChargeState>(charger); });
        EXPECT_LE(HealthOf(Hero), 100 - damage);
        // Kills the charger, so that the next kind meets the hero alone.
        AddDamageEvent(charger, {.Damage = 1e6});
    }
}

TEST_F(Ai, AGliderEndsOnItsCircleOrWhenItsTimeIsUp) {
    // The fast glider reaches its point on the circle, 3 from the hero. The slow one covers about
    // 0.4 in its 4 s, far from any point of the circle, so time ends it, at 4 x 60 = 240 frames.
    for (const float speed : {9.f, 0.1f}) {
        const Entity boss = NewPuppet({8, 0});
        auto& glide = AddState<AiPursueFromDistanceState>(
            boss,
            Authored<AiPursueFromDistanceStateData>("{radiusTargetCircle: 3, distanceToTargetPoint: 0.01, moveSpeed: " +
                                                    std::to_string(speed) + ", maxPursueTime: 4}"));
        glide.OnStateEnter(boss);
        const int frames = RunUntil([&] { return glide.HasFinished(); });
        if (speed > 1)
            EXPECT_NEAR(Length(PositionOf(boss)), 3, 0.02);
        else
            EXPECT_NEAR(frames, 240, 2);
    }
}

// The way to its circle is that of a point drawn in the disc, and a draw at the disc's very centre gives none.
TEST_F(Ai, AGliderWhoseDrawIsTheDiscsCentreGoesForTheTargetItself) {
    const Entity boss = NewPuppet({8, 0});
    auto& glide = AddState<AiPursueFromDistanceState>(
        boss,
        Authored<AiPursueFromDistanceStateData>("{radiusTargetCircle: 3, distanceToTargetPoint: 0.01, moveSpeed: 9}"));
    // A generator whose first draw is 0: the mix of its first step is that of 0.
    Random::Generator() = RandomGenerator(0 - 0x9e3779b97f4a7c15ULL);
    glide.OnStateEnter(boss);
    RunUntil([&] { return glide.HasFinished(); });
    EXPECT_LT(Length(PositionOf(boss) - PositionOf(Hero)), 0.02);
}

TEST_F(Ai, AWandererFollowsItsOwner) {
    const Entity clone = NewImp("movementSpeed: 3, ai: {type: SimpleAiBrain}", {});
    AddState<AiWanderAroundState>(clone, Hero, 4.f).OnStateEnter(clone);
    RunFrames();
    // Moves the owner 15 away. At speed 3 the clone can cover 18 in the 6 s, enough to be back
    // within its radius of 4 with a little to spare.
    Hero.Get<PositionComponent>().SetPosition({0, 15});
    RunSeconds(6);
    EXPECT_LT(Length(PositionOf(clone) - PositionOf(Hero)), 4.3);
}

TEST_F(Ai, EachThresholdGivesOneShieldWhichHeals) {
    const Entity boss = NewPuppet({5, 0});
    auto& idle = AddState<AiIdleState>(boss);
    // The shield starts below 0.75 and again below 0.5 of the maximum health, which is 100 for a
    // puppet. Its 2.5 s leave time for two heals of 5, the 10 expected below.
    AddShieldState(AddState<AiShieldState>(boss, AiShieldStateData{2.5f, {0.75f, 0.5f}, true, 1, 5}), idle, idle);
    idle.OnStateEnter(boss);

    // At 75 the health is not yet below the first threshold, at 74 it is. 51 gives nothing, since
    // the first shield is spent and the second not yet due; 49 brings the second, and at 1 none is
    // left.
    for (const auto& [health, shielded] : {std::pair(75.f, false), {74, true}, {51, false}, {49, true}, {1, false}}) {
        SCOPED_TRACE(health);
        HealthOf(boss) = health;
        RunFrames(5);
        EXPECT_EQ(boss.Has<InvincibilityEffectComponent>(), shielded);
        RunSeconds(3);
        EXPECT_EQ(HealthOf(boss), health + (shielded ? 10 : 0));
    }
}

TEST_F(Ai, ASummonerOpensPortalsAndIsSafeUntilItsLastMinionDies) {
    const Entity boss = NewPuppet({6, 0});
    auto& summon = AddState<AiSpawnEnemiesState>(boss, engine::FromJson<AiSpawnEnemiesStateData>(R"({
        "spawnedEnemies": [{"enemy": "enemies/demons/imp", "count": 1, "spawnPosition": "Near"},
                           {"enemy": "enemies/demons/imp", "count": 1, "spawnPosition": "Far"}],
        "nearDistanceToPlayer": 2, "farDistanceToBoss": 3, "delay": 1})"));
    summon.OnStateEnter(boss);

    std::vector<Entity> minions;
    for (Entity event : Filter<SpawnEnemyFromPortalEvent>(*Game).Entities()) {
        const auto& portal = event.Get<SpawnEnemyFromPortalEvent>();
        // Plays the portal's part: makes the minion and hands it to the summoner, who from then on
        // waits for its death.
        portal.SpawnCallback(minions.emplace_back(NewPuppet(portal.Position)));
    }
    ASSERT_EQ(minions.size(), 2u);
    // Near is 2 from the hero towards the boss at (6, 0). Far is 3 from the boss, above or below
    // it.
    EXPECT_THAT(PositionOf(minions[0]), IsAt(2, 0));
    EXPECT_THAT(PositionOf(minions[1]), AnyOf(IsAt(6, 3), IsAt(6, -3)));

    // Before each death, the last included, the boss has to be invincible still, so one dead
    // minion of two is not enough.
    for (Entity minion : minions) {
        RunSeconds(0.6);
        EXPECT_TRUE(boss.Has<InvincibilityEffectComponent>());
        AddDamageEvent(minion, {.Damage = 1000});
    }
    RunSeconds(0.3);
    EXPECT_FALSE(boss.Has<InvincibilityEffectComponent>());
    EXPECT_TRUE(summon.HasFinished());
}

// Its states go with the caster, so a minion that comes or dies after the caster is gone touches nothing of it.
TEST_F(Ai, ASummonerThatIsGoneFirstLeavesItsMinionsHarmless) {
    const Entity boss = NewPuppet({6, 0});
    AddState<AiSpawnEnemiesState>(boss, engine::FromJson<AiSpawnEnemiesStateData>(R"({
        "spawnedEnemies": [{"enemy": "enemies/demons/imp", "count": 2, "spawnPosition": "Near"}],
        "nearDistanceToPlayer": 2, "delay": 1})"))
        .OnStateEnter(boss);
    const auto portals = Filter<SpawnEnemyFromPortalEvent>(*Game).Entities();
    ASSERT_EQ(portals.size(), 2u);
    const Entity early = NewPuppet({2, 0});
    portals[0].Get<SpawnEnemyFromPortalEvent>().SpawnCallback(early);
    // A copy of the callback, kept for use after the summoner is gone, so that it does not hang on
    // the portal's event.
    const auto late = portals[1].Get<SpawnEnemyFromPortalEvent>().SpawnCallback;

    boss.Destroy();
    RunSeconds(0.1);
    ASSERT_TRUE(boss.IsDead());
    const Entity straggler = NewPuppet({2, 1});
    late(straggler);
    int deaths = 0;
    for (const Entity minion : {early, straggler}) {
        // Added after the summoner's own callback, so a failure in that one would keep the count
        // below 2.
        minion.Get<OnDeathCallback>().Add([&](Entity) { ++deaths; });
        AddDamageEvent(minion, {.Damage = 1000});
    }
    RunSeconds(0.3);
    EXPECT_EQ(deaths, 2) << "the summoner's callback ran first, and did nothing";
}

// However close the caster stands to the hero, the near group comes at its distance on the caster's side.
TEST_F(Ai, ASummonerAtTheHerosSideCallsItsNearGroupAtItsDistance) {
    // The boss stands 2e-6 to the left. That is enough to fix the side, and the spot is at the
    // full distance of 2 there, not on top of the hero.
    const Entity boss = NewPuppet({-2e-6f, 0});
    AddState<AiSpawnEnemiesState>(boss, engine::FromJson<AiSpawnEnemiesStateData>(R"({
        "spawnedEnemies": [{"enemy": "enemies/demons/imp", "count": 1, "spawnPosition": "Near"}],
        "nearDistanceToPlayer": 2})"))
        .OnStateEnter(boss);
    const auto portals = Filter<SpawnEnemyFromPortalEvent>(*Game).Entities();
    ASSERT_EQ(portals.size(), 1u);
    EXPECT_THAT(portals[0].Get<SpawnEnemyFromPortalEvent>().Position, IsAt(-2, 0));
}

TEST_F(Ai, EveryEnemyOfTheGameHurtsAHeroWhoStandsStill) {
    int kinds = 0;
    for (const std::string& address : Content::Addresses()) {
        // The address is tested first, so content outside enemies/ is not loaded. The cast then
        // leaves out what lies there but is no enemy.
        if (!address.starts_with("enemies/") || !dynamic_cast<EnemyData*>(&Content::LoadAny(address))) continue;
        SCOPED_TRACE(address);
        ++kinds;
        const Entity enemy = NewEnemy(address, {6, 2});
        HealthOf(Hero) = 100;
        RunUntil([&] { return HealthOf(Hero) < 100; }, 15);
        // The enemy dies and the hero goes far off, so that its last shots neither hit him nor
        // count for the next kind.
        AddDamageEvent(enemy, {.Damage = 1e6});
        Hero.Get<PositionComponent>().SetPosition({0, -50});
        RunSeconds(6); // Until its shots are gone.
        Hero.Get<PositionComponent>().SetPosition({});
    }
    // Guards against a loop that finds few enemies or none and so passes without testing anything.
    EXPECT_GE(kinds, 20);
}

} // namespace
} // namespace dravelund

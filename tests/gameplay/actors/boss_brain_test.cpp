/*
 * Plays boss brains frame by frame and checks which states they enter, in what order, and what
 * those states leave in the world. The fixture writes a few spells as content and builds bosses
 * from YAML text that names their state sequences. Play then records state entries as letters,
 * which tests compare with a short string. The strafing tests bypass the sequences: they set up a
 * camera, enter the state by hand and measure its points against the edges of the view.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/move_around_sides_state.h"
#include "gameplay/actors/ai/states/shield_state.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/run_events.h"
#include "kit/animation/animation_components.h"
#include "kit/camera/camera_controller.h"
#include "support/actors_test.h"

namespace dravelund {
namespace {

using namespace testing;

// The strike spell names a single tally asset as its logic, so a cast adds to the same Casts
// whichever state made it. A test reads the count back by loading boss_spells/tally.
struct TallyLogic : BaseAbilityLogic {
    void Execute(Entity, Targets) override { ++Casts; }
    int Casts = 0;
};

// Bosses whose states are told apart by the order in which their brains add them.
class BossBrain : public ActorsTest {
protected:
    BossBrain() {
        // Registered before the content is written, because that content refers to the type by its
        // name.
        Types::Add<TallyLogic>();
        WriteContent("boss_spells", R"(
tally: {type: TallyLogic}
strike: {type: AbilityData, cooldown: 0, logic: tally}
gun:
  type: MachineGunAbilityLogic
  bulletProjectileData: abilities/enemy_attacks/rivet
  shotOffsets: [[0.5, 0]]
  shotParts: [{bulletsCount: 4, delayBetweenShots: 0.1}]
)");
    }

    // A Vagrant whose states are, in order: 0 IdleShort, 1 PursueClose, 2 PursueFar, 3 Egg, 4 Airstrike, 5 Strike,
    // 6 Charge, then the melee overlay and the shield.
    Entity NewVagrant(const std::string& sequences, const std::string& extra = "") {
        // The 0.5 before the cast matters to the tests: a strike that has been entered but is
        // still winding up has not been tallied, and can be interrupted without a cast.
        const std::string strike = "{ability: boss_spells/strike, beforeCastTime: 0.5, afterCastTime: 0.5}";
        // The extra text lands inside the ai map, directly before its closing brace, so it must
        // begin with a comma.
        return NewImp("maxHealth: 1000, ai: {type: VagrantBossAiBrain, stateMachines: " + sequences +
                          ", shortIdleStateData: {idleDuration: 0.5}, spawnEggAbility: " + strike +
                          ", trackingMissilesState: " + strike + ", vagrantAttackAbility: " + strike +
                          ", chargeState: {range: 2, chargeDuration: 0.5, chargeDelay: 0.25}" + extra + "}",
                      {6, 0});
    }

    // Every ability state that a brain has, authored as the strike.
    static std::string Strikes(std::initializer_list<const char*> fields) {
        // Every entry ends in a comma and a space, so the caller must put another key straight
        // after the result.
        std::string yaml;
        for (const char* field : fields)
            yaml += std::string(field) + ": {ability: boss_spells/strike}, ";
        return yaml;
    }

    // Compares addresses, so a state has to belong to this boss's own graph. For any other it
    // gives -1, which Play would show as '@', the character before 'A'.
    static int StateIndex(Entity boss, const BaseAiState* state) {
        const auto states = boss.Get<AiGraphComponent>().States();
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] == state) return static_cast<int>(i);
        return -1;
    }

    // The states entered, a letter each from "ABCDEFGHIJKL" in the order of the graph, until there are `letters`.
    std::string Play(Entity boss, std::size_t letters, const std::function<void()>& everyFrame = {}) {
        // Listens to every state of the graph, then runs frames until the story is long enough or
        // the limit of 30 is reached. A state entered before the call is not in the story, so a
        // fresh boss's opening state is missing from it.
        std::string story;
        for (BaseAiState* state : boss.Get<AiGraphComponent>().States())
            state->StateStartEvent.Subscribe(&_listening, [&, boss](BaseAiState& entered) {
                story += static_cast<char>('A' + StateIndex(boss, &entered));
            });
        RunUntil(
            [&] {
                if (everyFrame) everyFrame();
                // At least, not exactly: a frame that enters two states may carry the story past
                // the wanted length.
                return story.size() >= letters;
            },
            30);
        _listening.Reset(); // the story is gone once this returns
        return story;
    }

    // The camera of a run, on a screen of that size. It comes before the worlds' list, as in the game, which offers it.
    const CameraController& ShowCamera(Vec2i window) {
        // The window gets its size before the rig is instantiated, so the camera starts out with
        // the proportions the test asked for.
        Screen::SetWindowSize(window);
        _view = Instantiate(LoadTemplate<CameraController>("presentation/camera/rig"));
        _view->Initialize();
        StartWorlds();
        RunFrames();
        return *_view;
    }

    // Puts the state on the boss and enters it directly, so no sequence decides when it starts.
    // The returned reference lets a test follow the substates and the chosen points.
    AiMoveAroundSidesState& StartStrafing(Entity boss) {
        auto& state = AddState<AiMoveAroundSidesState>(boss, engine::FromJson<AiMoveAroundSidesStateData>(R"({
                "offsetFromSide": 1, "offsetFromTop": 1, "randomZoneWidth": 2, "offsetFromTopVertical": 2,
                "randomZoneHeightVertical": 3, "offsetFromBottomVertical": 1.5, "radiusTargetCircle": 0.2,
                "gunHeightOffset": 0.5, "moveRandomPointSpeed": 30, "moveMiddlePointSpeed": 30, "moveShootSpeed": 1,
                "machineGunAbility": "boss_spells/gun"})"));
        state.OnStateEnter(boss);
        return state;
    }

    // The state keeps its points as offsets from the target, so the target's position is added to
    // get a place in the world.
    static Vec2 MiddleOf(Entity boss, const AiMoveAroundSidesState& state) {
        return boss.Get<AiTargetComponent>().TargetPosition + state.OffsetMiddlePoint;
    }

private:
    Owner _listening;
    Ref<CameraController> _view;
};

TEST_F(BossBrain, SequencesPlayInOrderAndRoundAgain) {
    const Entity boss = NewVagrant("[{states: [Strike, IdleShort]}, {states: [Egg]}]");
    EXPECT_EQ(Play(boss, 6), "ADFADF"); // Strike was entered at once.
    // Six letters but four casts: the unseen opening Strike, Egg, Strike, Egg. The last F has only
    // just been entered and is still in its 0.5 wind-up.
    EXPECT_EQ(Content::Load<TallyLogic>("boss_spells/tally")->Casts, 4);
}

TEST_F(BossBrain, AStateThatFinishesTwiceBeforeItIsLeftSkipsNothing) {
    const Entity boss = NewVagrant("[{states: [IdleShort, Strike, IdleShort, Egg]}]");
    // Finishing again in every frame, as an idle state among many idlers does.
    const auto finishAgain = [&] {
        // Marks a state again only if it has already finished and is still the boss's current idle
        // state, which is the gap between finishing and being left.
        for (BaseAiState* state : boss.Get<AiGraphComponent>().States())
            if (state->HasFinished() && boss.Has<AiStateComponent<AiIdleState>>() &&
                boss.Get<AiStateComponent<AiIdleState>>().State == state)
                state->MarkAsFinished();
    };
    // The opening IdleShort is unseen, so the story starts at Strike. If a repeated finish moved
    // the sequence on twice, the F or D after an idle would be missing.
    EXPECT_EQ(Play(boss, 7, finishAgain), "FADAFAD");
}

TEST_F(BossBrain, AShieldInterruptsAndHandsBackToTheFirstStateThenTheSequenceGoesOn) {
    const Entity boss = NewVagrant("[{states: [Strike, Egg, Charge]}]",
                                   ", shieldStateData: {stateDuration: 1, healthRatioTriggers: [0.5]}");
    // Shorter than the 0.5 wind-up, so the Strike is still under way when the health drops. 400 of
    // 1000 is a ratio of 0.4, below the trigger of 0.5.
    RunSeconds(0.3);
    HealthOf(boss) = 400;
    // The shield, the first registered state out of turn, and then the sequence after the Strike it cut short.
    EXPECT_EQ(Play(boss, 4), "IADG");
}

TEST_F(BossBrain, MistakesInTheSequencesAreErrors) {
    // Having no sequences at all fails while the boss is being made. An empty sequence after a
    // good one is reported only when play gets to it.
    EXPECT_THROW(NewVagrant("[]"), Error);
    const Entity boss = NewVagrant("[{states: [IdleShort]}, {states: []}]");
    // Long enough for the idle of 0.5 to end and the empty sequence to come up.
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No states left to traverse")));
    (void)boss;
}

TEST_F(BossBrain, TheArachnotronLeavesItsSuccessorsByItsCorpse) {
    const Entity boss = NewImp(
        "maxHealth: 100, ai: {type: ArachnotronBossAiBrain, stateMachines: [{states: [IdleShort]}], " +
            Strikes({"soundBombState", "soundWaveState", "soundWavePartState", "soundFlowState", "spikeHitState"}) +
            "spawnEnemies: [enemies/demons/imp, enemies/demons/imp]}",
        {4, 4});
    std::vector<Entity> reported;
    // Set before the boss dies, so that the successors are reported here.
    boss.Get<SpawnOnDeathComponent>().Callback = [&](Entity enemy) { reported.push_back(enemy); };
    SystemList scenario(*Scenario);
    // The spawn requests are looked for in the Scenario world, so that world needs its own
    // invoker, run once the death has played out in the frames before.
    scenario.Add<GlobalsInvoker>().Init();
    AddDamageEvent(boss, {.Damage = 1000});
    RunFrames(2);
    scenario.Run();

    const Filter<SpawnEnemyEvent> requests(*Scenario);
    ASSERT_EQ(requests.Count(), 2);
    for (Entity request : requests.Entities()) {
        const auto& event = request.Get<SpawnEnemyEvent>();
        EXPECT_EQ(event.EnemyData->Address(), "enemies/demons/imp");
        EXPECT_EQ(event.Count, 1);
        ASSERT_THAT(event.SpawnPositions, SizeIs(1));
        EXPECT_LE(Length(event.SpawnPositions[0] - Vec2(4, 4)), 1);
        // Stands in for the spawner: handing over a new entity is what makes the boss's callback
        // report it, once for each of the two requests.
        event.SpawnCallback(NewEntityAt({}));
    }
    EXPECT_THAT(reported, SizeIs(2));
}

TEST_F(BossBrain, TheSkeletonStaysWhereItIsAndCastsItsZoneAtAHeroWhoComesClose) {
    const Entity boss =
        NewImp("maxHealth: 1000, ai: {type: SkeletonBossAiBrain, stateMachines: [{states: [ShortIdle, LongIdle]}], "
               "shortIdleState: {idleDuration: 1}, " +
                   Strikes({"clockAbilityStateData", "bulletHellAbilityStateData"}) +
                   "longIdleState: {idleDuration: 1}, "
                   "expandZoneState: {ability: boss_spells/strike, range: 3, beforeCastTime: 0.2, afterCastTime: 0.2}}",
               {6, 0});
    EXPECT_FALSE(boss.Has<RelocateOnExitWorldSpaceTag>());
    EXPECT_EQ(Play(boss, 2), "HI");
    // The boss stands at (6, 0), so the hero is now 2.5 away, inside the zone's range of 3.
    Hero.Get<PositionComponent>().SetPosition({3.5f, 0}); // Out of reach of its melee.
    // The zone, then SpawnEnemiesState1, the first registered state, out of turn.
    EXPECT_THAT(Play(boss, 3), StartsWith("KA"));
}

TEST_F(BossBrain, AStrafingRunGoesToABandBesideTheScreenAndFiresFromItsMiddle) {
    const CameraController& view = ShowCamera({1920, 1080});
    const Entity boss = NewImp("ai: {type: SimpleAiBrain}", {3, 3});
    RunFrames();
    AiMoveAroundSidesState& strafe = StartStrafing(boss);
    const Vec2 middle = MiddleOf(boss, strafe);
    const float centreY = (view.LeftBottom().y + view.RightTop().y) / 2 - 0.5f; // Lowered by the gun's height.
    // Either side of the screen will do, so both mirrored places are accepted.
    EXPECT_THAT(middle, AnyOf(IsAt(view.RightTop().x - 2.5f, centreY), IsAt(view.LeftBottom().x + 2.5f, centreY)));
    const Vec2 random = boss.Get<AiTargetComponent>().TargetPosition + strafe.OffsetRandomPoint;
    EXPECT_LE(std::abs(random.x - middle.x), 1.5f);
    EXPECT_LE(std::abs(random.y - centreY), view.WorldSpaceHeight() / 2);

    RunUntil([&] { return strafe.SubState == AiMoveAroundSidesState::SubStates::DelayShoot; }, 5);
    // The tolerance equals radiusTargetCircle: the boss counts as arrived anywhere within that
    // circle, not exactly on the point.
    EXPECT_LT(Length(PositionOf(boss) - middle), 0.2f);
    EXPECT_FALSE(boss.Get<CharacterAnimatorComponent>().Enabled);
    RunUntil([&] { return strafe.HasFinished(); }, 5);
    // One projectile for each bullet of the gun's single shot part, whose bulletsCount is 4.
    EXPECT_EQ(Filter<ProjectileComponent>(*Game).Count(), 4);
    EXPECT_TRUE(boss.Get<CharacterAnimatorComponent>().Enabled);
}

TEST_F(BossBrain, AStrafingBandMayBeAuthoredNarrowerThanItsMarginButNeedsAGoalAndSpeeds) {
    const auto read = [](std::string_view json) {
        AiMoveAroundSidesStateData data;
        engine::ReadValue(data, engine::ParseJson(json)); // as content, whose ranges hold
    };
    // A negative width or height only moves the band's far edge back over its margin.
    EXPECT_NO_THROW(read(R"({"randomZoneWidth": -0.5, "randomZoneHeightVertical": -1, "radiusTargetCircle": 0.2,
        "moveRandomPointSpeed": 1, "moveMiddlePointSpeed": 1, "moveShootSpeed": 1})"));
    // The speeds repeat the values accepted above, so they cannot be the reason for the refusal.
    EXPECT_THROW(read(R"({"radiusTargetCircle": 0, "moveRandomPointSpeed": 1, "moveMiddlePointSpeed": 1,
        "moveShootSpeed": 1})"),
                 Error);
}

TEST_F(BossBrain, InPortraitTheBandLiesAlongTheTopOrBottomAndOnlyOneStraferMovesAtATime) {
    const CameraController& view = ShowCamera({1080, 1920});
    const Entity first = NewImp("ai: {type: SimpleAiBrain}", {3, 3});
    const Entity second = NewImp("ai: {type: SimpleAiBrain}", {-3, -3});
    RunFrames();
    AiMoveAroundSidesState& strafe = StartStrafing(first);
    // Entered second, so this one has to wait until the first has finished.
    StartStrafing(second);
    const float centreX = (view.LeftBottom().x + view.RightTop().x) / 2;
    // Margin plus half the zone's height of 3: 2 + 1.5 = 3.5 below the top edge, or 1.5 + 1.5 = 3
    // above the bottom one.
    EXPECT_THAT(MiddleOf(first, strafe),
                AnyOf(IsAt(centreX, view.RightTop().y - 3.5f), IsAt(centreX, view.LeftBottom().y + 3)));

    RunUntil([&] { return strafe.HasFinished(); }, 10);
    // Still exactly where it was made, although its state was entered before the first strafer's
    // run. Half a second later it must have left.
    EXPECT_THAT(PositionOf(second), IsAt(-3, -3));
    RunSeconds(0.5);
    EXPECT_THAT(PositionOf(second), Not(IsAt(-3, -3)));
}

} // namespace
} // namespace dravelund

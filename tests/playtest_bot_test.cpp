/*
 * Checks the bot that plays in place of a person, first by itself and then through the play steps
 * of a script. PlaytestBot lets the bot act between frames on a small field and watches where the
 * hero goes. The script tests write steps to a file, play them in a session and compare the text
 * of the failure, which is empty on success. There the hero's kills are counted from the joystick,
 * so a rising count shows that the bot really steers.
 */
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/heat_maps/heat_map_module.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/player/player_module.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "playtest/bot.h"
#include "playtest/script.h"
#include "support/field_test.h"

namespace dravelund {
namespace {

class PlaytestBot : public FieldTest {
protected:
    PlaytestBot() {
        ShowJoysticks();
        StartModule<PlayerModuleInjector>();
        const Entity charges = Game->NewEntity();
        charges.Set(ChargesComponent{1, 1});
        // The charges live on an entity of their own, to which the hero's dash ability refers.
        Hero.Get<DashAbilityComponent>().DashChargesTracker = charges;
        RunFrames(2);
    }

    void PlayUntil(const std::function<bool()>& done, double limitInSeconds) {
        // The condition is tried first, and only if it fails does the bot act; the comma then
        // yields false, so the run goes on. Once the condition holds, the bot does not act again.
        RunUntil([&] { return done() || (Player.Act(), false); }, limitInSeconds);
    }

    playtest::Bot Player;
};

TEST_F(PlaytestBot, FetchesLootFromBehindAnObstacleAlsoAfterTheScreenHasTurned) {
    const Entity tomb = NewEntityAt({0, 3});
    tomb.Set(HeatMapEntityComponent{4, 2});
    tomb.Get<ObstacleMapEntityTag>();
    // The tomb at (0, 3) stands before the gem at (0, 6). The event is published after the tomb
    // has its components, so that the obstacle map takes it in.
    Globals<UpdateObstacleMapEvent>::Publish(*Game);
    const Entity gem = NewEntityAt({0, 6});
    gem.Get<DropItemComponent>();
    const auto hasReached = [&] { return Length(PositionOf(Hero) - PositionOf(gem)) < 0.5f; };
    PlayUntil(hasReached, 5);

    Screen::SetWindowSize({1920, 1080});
    // The gem has to move, or hasReached would still hold from the first trip and the second
    // PlayUntil would end at once. Now the bot must steer to a new place on a screen of another
    // shape.
    gem.Get<PositionComponent>().SetPosition({-6, 0});
    PlayUntil(hasReached, 5);
    EXPECT_FALSE(Hero.Has<PerformDashEvent>());
}

TEST_F(PlaytestBot, KeepsAheadOfPursuers) {
    std::vector<Entity> enemies;
    for (const Vec2& place : {Vec2(5, 0), Vec2(-5, 1), Vec2(0, 5), Vec2(4, -4)})
        enemies.emplace_back(NewEntityAt(place)).Get<EnemyTag>();
    float closest = 100;
    int frames = 0;
    PlayUntil(
        [&] {
            for (const Entity enemy : enemies) {
                // The test itself moves the enemies, each 0.025 units straight at the hero per
                // call. Over 1200 calls that makes up to 30 units, so a hero who stood still would
                // be reached from distances of 4 to 6 units.
                enemy.Get<PositionComponent>().SetPosition(MoveTowards(PositionOf(enemy), PositionOf(Hero), 0.025f));
                closest = std::min(closest, Length(PositionOf(enemy) - PositionOf(Hero)));
            }
            return ++frames == 1200;
        },
        30);
    EXPECT_GT(closest, 1);
}

TEST_F(PlaytestBot, DashesAwayFromAnEnemyAtItsHeels) {
    NewEntityAt({0.5f, 0}).Get<EnemyTag>();
    PlayUntil([&] { return Hero.Has<PerformDashEvent>(); }, 0.5);
    // The enemy stands to the right. An x below -0.7 in a unit vector means a dash within about 45
    // degrees of straight left.
    EXPECT_LT(Hero.Get<PerformDashEvent>().NormalizedDirection.x, -0.7);
}

TEST(PlaytestFieldWords, PlayUntilTheHeroIsSoAndFailWhenThatNeverComes) {
    TempFolder folder;
    playtest::Session game({.DataFolder = folder.Path() / "data", .Scene = "presentation/camera/rig"});
    playtest::ScriptFiles files;
    playtest::Script script(game, files);
    const auto failureOf = [&](std::string_view steps) {
        folder.Write("steps.yaml", steps);
        return ErrorOf([&] { script.Play(files.Read(folder.Path() / "steps.yaml")); });
    };
    // This has to come before the world below is set up, while there is no hero to play.
    EXPECT_THAT(failureOf("[play: 1]"), testing::HasSubstr("never had a hero"));

    EcsWorld world;
    const TimeTracker clock;
    GameObject::Create("Worlds").AddComponent<WorldProvider>().Worlds().SetGameWorld(world);
    SystemList systems(world);
    AddModule(systems, HeatMapModuleInjector()).Init();
    ShowJoysticks();
    const Entity hero = NewTestHero();
    const Owner scoring;
    // The comparison binds tighter than +=, so the count rises by 1 in a frame whose movement axis
    // is not zero and by 0 in others.
    game.BeforeFrame.Subscribe(
        &scoring, [&] { hero.Get<KillCountComponent>().KillCount += InputService::MovementAxis() != Vec2(); });

    EXPECT_EQ(failureOf("[play: {until: {hero: {kills: 30, alive: true}}}, wait: 1]"), "");
    // The play ends at 30 kills, and the wait of a second after it may add hardly any: 30 to 32
    // pass. A joystick still held during the wait would go on scoring in each frame.
    EXPECT_NEAR(hero.Get<KillCountComponent>().KillCount, 31, 1);
    EXPECT_THAT(failureOf("[play: {until: {hero: {level: 2}}, within: 1}]"), testing::HasSubstr("at level 1"));
    hero.Set(HealthComponent{0});
    EXPECT_THAT(failureOf("[expect: {hero: {alive: true}}]"), testing::HasSubstr("the hero is dead"));
}

// A run on a screen of its own: the joysticks, a hero who scores a kill in each frame that the joystick moves it, and
// a boss who loses a third of its health in each frame.
class PlaytestPlay : public testing::Test {
protected:
    PlaytestPlay() {
        game.EnsureRunning();
        clock.emplace();
        GameObject::Create("Worlds").AddComponent<WorldProvider>().Worlds().SetGameWorld(world);
        systems.emplace(world);
        AddModule(*systems, HeatMapModuleInjector()).Init();
        canvas = ShowJoysticks().Parent();
        hero = NewTestHero();
        boss.Get<BossTag>();
        boss.Set(HealthComponent{90});
        boss.Set(MaxHealthComponent(90));
        game.BeforeFrame.Subscribe(&owner, [this] {
            hero.Get<KillCountComponent>().KillCount += InputService::MovementAxis() != Vec2();
            boss.Get<HealthComponent>().CurrentHealth -= 30;
        });
        // Read after the frame, so that a play which spares the boss has had its chance to make up
        // for the 30 taken before it. Touches that begin count as taps on an offer only while the
        // clock is paused, which Offer sees to.
        game.AfterFrame.Subscribe(&owner, [this] {
            lowestBossHealth = std::min(lowestBossHealth, boss.Get<HealthComponent>().CurrentHealth);
            if (clock->IsPaused())
                tapsOnOffers +=
                    static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::Phase));
        });
    }

    std::string FailureOf(std::string_view steps) {
        folder.Write("steps.yaml", steps);
        return ErrorOf([&] { script.Play(files.Read(folder.Path() / "steps.yaml")); });
    }

    // Pauses the run under a panel over the whole screen. A card on it, if any, shakes for so many seconds, so that a
    // finger that presses it then lifts off elsewhere, and then it rests; tapped, it takes the panel away.
    void Offer(bool withCard, double shaking) {
        clock->PauseGame();
        GameObject& panel = GameObject::Create("Offer", canvas, FactoryOf<RectTransform>());
        RectTransform::Of(&panel)->SetAnchors({0, 0}, {1, 1});
        // The button makes the whole panel take touches, so that they do not reach the joystick
        // beneath.
        panel.AddComponent<Button>();
        // Without a card the panel stays up and the clock stays paused, since only the card's
        // click ends either.
        if (!withCard) return;
        GameObject& card =
            GameObject::Create("common", &GameObject::Create("Elements", &panel), FactoryOf<RectTransform>());
        RectTransform::Of(&card)->SetSize({300, 300});
        card.AddComponent<Button>().OnClick.Subscribe(&owner, [this, &panel] {
            ++answers;
            panel.SetActive(false);
            clock->UnpauseGame();
        });
        const double rest = game.Clock().Seconds() + shaking;
        game.BeforeFrame.Subscribe(&owner, [this, &card, rest, frame = 0]() mutable {
            // The offset runs through 0, 400 and -400 as the frame count goes 1, 2, 3. Each step
            // is wider than the card's 300 units, so a spot pressed in one frame is off the card
            // in the next. After the rest time the card stays where the last step put it.
            if (game.Clock().Seconds() < rest) card.GetTransform().SetLocalPosition({400.f * (++frame % 3 - 1), 0, 0});
        });
    }

    // The order of the members matters: the session takes its data folder from folder, the script
    // refers to game and files, and the boss is made in world.
    TempFolder folder;
    playtest::Session game{{.DataFolder = folder.Path() / "data", .Scene = "presentation/camera/rig"}};
    playtest::ScriptFiles files;
    playtest::Script script{game, files};
    EcsWorld world;
    // The clock and the systems are optional so that the constructor can make them after
    // EnsureRunning, the systems from the world.
    std::optional<TimeTracker> clock;
    std::optional<SystemList> systems;
    GameObject* canvas = nullptr;
    Entity hero;
    Entity boss = world.NewEntity();
    Owner owner;
    int answers = 0, tapsOnOffers = 0;
    float lowestBossHealth = 90;
};

// Whatever a level-up or a chest covers the joystick with, for however long, a play answers it as a tap would, once it
// has come to rest, and plays; it fails only when it is left with nothing to answer and no joystick.
TEST_F(PlaytestPlay, AnswersWhatCoversTheJoystickOnceItRestsAndThenPlays) {
    Offer(true, 1.5);
    EXPECT_EQ(FailureOf("[play: 1]"), "");
    EXPECT_EQ(answers, 1);
    // A single tap shows that the play waited for the card to settle and did not press at it while
    // it moved.
    EXPECT_EQ(tapsOnOffers, 1);
    EXPECT_GT(hero.Get<KillCountComponent>().KillCount, 0);

    Offer(false, 0);
    EXPECT_THAT(FailureOf("[play: 1]"), testing::HasSubstr("never had a hero and a joystick"));
}

// A spared boss never falls in the play, whatever it is dealt, and one that is not spared does.
TEST_F(PlaytestPlay, SparesTheBossesWhenAsked) {
    EXPECT_EQ(FailureOf("[play: {seconds: 1, spare: true}]"), "");
    // At 30 a frame the boss's 90 would be gone after three frames, so the play has to restore its
    // health as it goes.
    EXPECT_GT(lowestBossHealth, 0);
    // The lowest health carries over from the first play, where it stayed above zero, so reaching
    // zero must happen in this one.
    EXPECT_EQ(FailureOf("[play: 1]"), "");
    EXPECT_LE(lowestBossHealth, 0);
}

} // namespace
} // namespace dravelund

/*
 * Steers the hero the way a player does, with simulated fingers, mouse and keys, and checks the
 * walk, the dash requests, the hints and a few hero components. Input passes from a pointer to the
 * stick, and from there to the input service and the hero's components; the helpers run a frame
 * after each press, move and release so that it can arrive. Places are offsets from the stick's
 * resting centre, which the fixture measures after its first two frames.
 */
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/input/swipe_input_reader.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/player/player_module.h"
#include "gameplay/combat/stats/stat_components.h"
#include "playtest/finger.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/widgets/joystick.h"
#include "support/field_test.h"
#include "support/storage_test.h"
#include "ui/run/joystick/infinity_animation_controller.h"
#include "ui/run/joystick/joystick_button.h"
#include "ui/run/joystick/tutorial_joystick_controller.h"

namespace dravelund {
namespace {

class HeroControl : public WithStorage<FieldTest> {
protected:
    HeroControl() {
        StartModule<PlayerModuleInjector>();
        RunFrames(2);
        Rest = Stick.RingBounds().Center();
    }

    // Each takes a frame. Places count from the stick's rest.
    void Press(Vec2 place = {}) {
        Thumb.Press(Rest + place);
        RunFrames();
    }
    void Drag(Vec2 place) {
        Thumb.MoveTo(Rest + place);
        RunFrames();
    }
    void Release() {
        Thumb.Release();
        RunFrames();
    }

    // How far the hero gets in a second.
    Vec2 Walk(Vec2 push) {
        // Press takes the first frame and 59 more make 60, one second. The ten frames after the
        // release let the hero come to rest before the distance is taken.
        const Vec2 start = PositionOf(Hero);
        Press(push);
        RunFrames(59);
        Release();
        RunFrames(10);
        return PositionOf(Hero) - start;
    }

    // Presses at rest, waits `after` seconds, then moves and releases in separate frames. Gives
    // the direction of the dash asked for, or none. The event is taken off the hero, so that a
    // later flick cannot read the answer to this one.
    std::optional<Vec2> Flick(Vec2 way, double after = 0) {
        Press();
        RunSeconds(after);
        Drag(way);
        Release();
        const auto* dash = Hero.TryGet<PerformDashEvent>();
        const auto direction = dash ? std::optional(dash->NormalizedDirection) : std::nullopt;
        Hero.Del<PerformDashEvent>();
        return direction;
    }

    // Members are initialised in the order they are declared: Stick is looked up in Controls, and
    // both are ready when the constructor body reads Rest.
    GameObject& Controls = ShowJoysticks();
    Joystick& Stick = *Controls.Find("Movement")->GetComponent<Joystick>();
    playtest::Finger Thumb;
    Vec2 Rest;
};

TEST_F(HeroControl, AnyPushWalksAtFullSpeedUnlessInputIsReversedOrOff) {
    // Pushes of 30 and 400 px both give 3 units a second, so the length of a push does not set the
    // speed; 3 px is too short to count.
    EXPECT_THAT(Walk({30, 0}), IsAt(3, 0));
    EXPECT_THAT(Walk({0, 400}), IsAt(0, 3));
    EXPECT_THAT(Hero.Get<InputMovementDirectionComponent>().LastNoneZeroNormalizedDirection, IsAt(0, 1));
    EXPECT_THAT(Walk({3, 0}), IsAt(0, 0));

    Hero.Set(InputModificationComponent{InputModificationEnum::Inverse});
    EXPECT_THAT(Walk({30, 0}), IsAt(-3, 0));
    EXPECT_EQ(Hero.Get<FacingDirectionComponent>().FacingDirection(), FacingDirection::Left);
    Hero.Del<InputEnabledTag>();
    EXPECT_THAT(Walk({30, 0}), IsAt(0, 0));
}

TEST_F(HeroControl, SlidesAlongAWallUnlessItIgnoresObstacles) {
    const Entity wall = NewEntityAt({1, 0});
    wall.Set(HeatMapEntityComponent{1, 40});
    wall.Get<ObstacleMapEntityTag>();
    Globals<UpdateObstacleMapEvent>::Publish(*Game);
    // The push is diagonal, so each axis gets 3 * 0.7071 = 2.12. The wall stops x short of 0.8
    // while y keeps its full share.
    const Vec2 way = Walk({50, 50});
    EXPECT_LT(way.x, 0.8);
    EXPECT_NEAR(way.y, 2.12, 0.01);
    Hero.Get<MovementLogicComponent>().IgnoreObstacles = true;
    EXPECT_THAT(Walk({50, 0}), IsAt(3, 0));
}

TEST_F(HeroControl, AQuickLongFlickAsksForADashWhileThereIsACharge) {
    const Entity charges = Game->NewEntity();
    // The first number is the charges left: with {0, 1} below, the same flick asks for nothing.
    charges.Set(ChargesComponent{1, 1});
    Hero.Get<DashAbilityComponent>().DashChargesTracker = charges;
    EXPECT_EQ(Flick({0, 300}), Vec2(0, 1));
    // Half the length is too short, and the full length after half a second's hold is too late.
    EXPECT_EQ(Flick({0, 150}), std::nullopt);
    EXPECT_EQ(Flick({0, 300}, 0.5), std::nullopt);
    charges.Set(ChargesComponent{0, 1});
    EXPECT_EQ(Flick({0, 300}), std::nullopt);
}

// The mouse is read as a finger is: the flick is measured from the press, within the window that the press opens, and
// what moves in the frame of the release comes too late.
TEST_F(HeroControl, AFlickCountsFromItsPressWithinItsWindowForTheMouseAsForAFinger) {
    std::vector<Vec2> swipes;
    InputService::SwipePerformedEvent().Subscribe(this, [&](Vec2 way) { swipes.push_back(way); });
    // The cases lie 10 px on either side of the reader's own limit, so they hold if that limit is
    // changed.
    const float least = Stick.GetComponent<SwipeInputReader>()->MinSwipeDistance();
    const struct {
        std::int64_t pointer;
        double hold;
        Vec2 way;
        double seconds;
        bool releasedWithLastMove;
        std::optional<Vec2> swipe;
    } cases[] = {
        {Touch::MouseId, 0, {least + 10, 0}, 0.25, false, Vec2(1, 0)},
        {Touch::MouseId, 0, {least - 10, 0}, 0.2, false, std::nullopt},
        {Touch::MouseId, 0.5, {-least - 10, 0}, 0.1, false, std::nullopt},
        {Touch::MouseId, 0, {0, least + 10}, 0.05, true, std::nullopt},
        {1, 0.2, {0, least + 10}, 0.1, false, Vec2(0, 1)},
        {1, 0, {0, least + 10}, 0.05, true, std::nullopt},
    };
    for (const auto& drag : cases) {
        playtest::Finger pointer(drag.pointer);
        pointer.Press(Rest);
        RunFrames();
        RunSeconds(drag.hold);
        // At 60 frames a second, 0.25 s makes 15 frames of one fifteenth of the way each. The cast
        // below keeps the share fractional; whole-number division would leave the pointer at rest
        // until the last frame.
        const int frames = std::max(1, CeilToInt(drag.seconds * 60));
        for (int frame = 1; frame <= frames; ++frame) {
            pointer.MoveTo(Rest + drag.way * (static_cast<float>(frame) / frames));
            // Releasing before the frame runs puts the last move and the release in the same
            // frame. In the other cases the last move gets a frame of its own.
            if (frame == frames && drag.releasedWithLastMove) pointer.Release();
            RunFrames();
        }
        pointer.Release();
        RunFrames(2);
        const std::string what =
            Format("{0} held {1} s, then {2} px in {3} s", drag.pointer == Touch::MouseId ? "mouse" : "finger",
                   drag.hold, Length(drag.way), drag.seconds);
        ASSERT_LE(swipes.size(), 1u) << what;
        EXPECT_EQ(swipes.empty() ? std::nullopt : std::optional(swipes.front()), drag.swipe) << what;
        swipes.clear();
        RunSeconds(1);
    }
}

TEST_F(HeroControl, TheDashKeyDashesTheWayTheHeroIsOrWasLastSteered) {
    const Entity charges = Game->NewEntity();
    charges.Set(ChargesComponent{3, 3});
    Hero.Get<DashAbilityComponent>().DashChargesTracker = charges;
    const auto key = [this](KeyCode which, bool down) {
        Input::Inject(platform::KeyEvent{which, down});
        RunFrames();
    };
    const auto dash = [&] {
        key(SwipeInputReader::DashKey, true);
        key(SwipeInputReader::DashKey, false);
        const auto* dash = Hero.TryGet<PerformDashEvent>();
        const auto direction = dash ? std::optional(dash->NormalizedDirection) : std::nullopt;
        Hero.Del<PerformDashEvent>();
        return direction;
    };
    EXPECT_EQ(dash(), Vec2(1, 0));
    key(KeyCode::W, true);
    key(KeyCode::A, true);
    EXPECT_THAT(*dash(), IsAt(-0.7071f, 0.7071f));
    // Both keys must go up in one frame. Were W released a frame earlier, A alone would steer for
    // that frame and the last direction would be (-1, 0).
    Input::Inject(platform::KeyEvent{KeyCode::W, false});
    key(KeyCode::A, false);
    EXPECT_THAT(*dash(), IsAt(-0.7071f, 0.7071f));

    Clock->PauseGame();
    EXPECT_EQ(dash(), std::nullopt);
}

TEST_F(HeroControl, TheStickFollowsTheFingerWhenAskedToAndServesOneFinger) {
    Storage().Preferences().JoystickCanFollowPointer.SetValue(true);
    Press({200, 500});
    EXPECT_THAT(InputService::MovementAxis(), IsAt(0, 0));
    Drag({-300, 500});
    EXPECT_THAT(InputService::MovementAxis(), IsAt(-1, 0));
    // The ring was centred on the press at 200 and is dragged after the finger, staying 95 px
    // behind it: -300 + 95 = -205.
    EXPECT_THAT(Stick.RingBounds().Center() - Rest, IsAt(-205, 500));

    playtest::Finger other(2);
    other.Press(Rest);
    RunFrames();
    other.Release();
    RunFrames();
    EXPECT_THAT(InputService::MovementAxis(), IsAt(-1, 0));

    // The thumb is still down here, so hiding the controls must itself clear the axis and bring
    // the ring back.
    Controls.SetActive(false);
    EXPECT_THAT(InputService::MovementAxis(), IsAt(0, 0));
    EXPECT_THAT(Stick.RingBounds().Center() - Rest, IsAt(0, 0));
}

TEST_F(HeroControl, TheSecondStickAimsAndIsNeverReversed) {
    Controls.Find("Aiming")->SetActive(true);
    Hero.Set(InputModificationComponent{InputModificationEnum::Inverse});
    const auto& aim = Hero.Get<InputAimingDirectionComponent>();
    RunFrames();
    // Press adds to Rest, so with the second stick's centre in it Walk pushes that stick instead.
    Rest = Controls.Find("Aiming")->GetComponent<Joystick>()->RingBounds().Center();
    EXPECT_THAT(Walk({0, -60}), IsAt(0, 0));
    // Down stays down although input is inverted. After the release the last direction is kept
    // while the current one falls to zero.
    EXPECT_THAT(aim.LastNoneZeroNormalizedDirection, IsAt(0, -1));
    EXPECT_THAT(aim.CurrentNormalizedDirection, IsAt(0, 0));
}

TEST_F(HeroControl, TheMovementHintReportsOnlyTheFirstPress) {
    auto& controller = *Controls.GetComponent<TutorialJoystickController>();
    int completions = 0;
    controller.OnMoveTutorialCompleteEvent.Subscribe(this, [&] { ++completions; });
    controller.ShowTutorAnimation();
    Walk({30, 0});
    Walk({30, 0});
    EXPECT_EQ(completions, 1);
    controller.HideTutorAnimation();
    EXPECT_FALSE(Controls.Find("Movement/Rest/Hint")->ActiveSelf());
}

// Where the last press was the mouse's, the flick's hint also names the dash key; never the figure of eight's.
TEST_F(HeroControl, TheDashHintNamesTheKeyOnlyToAMouse) {
    auto& controller = *Controls.GetComponent<TutorialJoystickController>();
    const GameObject& key = *Controls.Find("Movement/Rest/Hint/DashKey");
    // Presses and releases with the given pointer first, since the last press decides whether the
    // key is named. Both hints are hidden again, so each call starts from the same state.
    const auto shownAfterPressBy = [&](std::int64_t pointer, bool dash) {
        playtest::Finger hand(pointer);
        hand.Press(Rest);
        RunFrames();
        hand.Release();
        RunFrames();
        if (dash)
            controller.ShowDashTutorialAnimation();
        else
            controller.ShowTutorAnimation();
        RunFrames();
        const bool shown = key.ActiveInHierarchy();
        controller.HideDashTutorialAnimation();
        controller.HideTutorAnimation();
        return shown;
    };
    EXPECT_TRUE(shownAfterPressBy(Touch::MouseId, true));
    EXPECT_FALSE(shownAfterPressBy(1, true));
    EXPECT_FALSE(shownAfterPressBy(Touch::MouseId, false));
    EXPECT_EQ(key.GetComponent<Label>()->PlainText(), "Or press Space to dash");
}

// The flick's hand sets out from the hint's middle and ends 290 units to its right, wherever the hint stands.
TEST_F(HeroControl, TheHintsHandIsFoundInTheWorldWhereItsAnimationTakesIt) {
    GameObject& hint = *Controls.Find("Movement/Rest/Hint");
    const auto& player = *hint.GetComponent<InfinityAnimationController>();
    const auto offBy = [&](Vec3 place) {
        return Length(player.HandleRectPosition() - Vec2(hint.GetTransform().TransformPoint(place)));
    };
    Controls.GetComponent<TutorialJoystickController>()->ShowDashTutorialAnimation();
    RunFrames();
    EXPECT_LT(offBy({}), 0.01);
    RunSeconds(0.7);
    EXPECT_LT(offBy({290, 0, 0}), 0.01);
}

TEST_F(HeroControl, ADemonstrationMovesItsOwnStickAndNotTheHero) {
    const auto choice = Instantiate(LoadTemplate<JoystickButton>("ui/widgets/joystick_button"), Controls);
    const auto demo = choice->GetObject().GetComponentInChildren<Joystick>();
    RunFrames();
    choice->ShowButton();
    RunSeconds(0.7);
    EXPECT_GT(demo->Value().x, 0.9);
    EXPECT_THAT(PositionOf(Hero), IsAt(0, 0));
    choice->HideButton();
    RunFrames();
    EXPECT_THAT(demo->Value(), IsAt(0, 0));
}

TEST_F(HeroControl, CountsCoinsWithTheGainAndKeysWithout) {
    // A gain of 150 is a percentage: 6 * 150 / 100 = 9 coins. Keys are simply added, 1 + 10 = 11,
    // whether the event is published on the hero or on the game.
    Hero.Set(CoinsGainComponent(150));
    Globals<ChangeHeroCoinsAmountEvent>::Publish(Hero, {6});
    Globals<ChangeHeroKeysAmountEvent>::Publish(Hero, {1});
    Globals<ChangeHeroKeysAmountEvent>::Publish(*Game, {10});
    RunFrames(3);
    EXPECT_EQ(Hero.Get<CollectedCoinsComponent>().Amount, 9);
    EXPECT_EQ(Hero.Get<CollectedKeysComponent>().Amount, 11);
}

TEST_F(HeroControl, AHeroOutsideTheArenaIsPutBackIn) {
    // The area begins at x = 10 and the hero stands at 0, so it is moved 3 past the edge, to 13.
    // Its y already lies inside and stays 0.
    Hero.Set(InsideAreaTeleportationComponent{{10, -5, 10, 10}});
    RunFrames(30);
    EXPECT_THAT(PositionOf(Hero), IsAt(13, 0));
}

} // namespace
} // namespace dravelund

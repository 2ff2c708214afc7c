/*
 * Runs the camera and vibration modules in a small game world and checks what the player would see
 * and feel. The camera tests move the hero, add enemies or bosses or turn the window, run the
 * world until the view has settled, and read the view's edges and zoom. Shakes are measured apart
 * from that, as the main camera's offset from its local origin. The vibration test builds its own
 * world and notes each haptic as a letter in a string.
 */
#include "backends/haptics/local_haptics.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/feedback/camera_module.h"
#include "gameplay/feedback/vibration_module.h"
#include "kit/camera/camera_controller.h"
#include "kit/camera/camera_shaker.h"
#include "kit/haptics/vibration.h"
#include "kit/vfx_data.h"
#include "kit/view/view_components.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"
#include "support/field_test.h"
#include "support/storage_test.h"

namespace dravelund {
namespace {

using namespace testing;

class RunCamera : public FieldTest {
protected:
    // Members are initialised before this body runs, so Vfx is loaded by the time the module takes
    // it, and Size is read before the module can change the zoom.
    RunCamera() { StartModule<CameraModuleInjector>(Vfx); }

    // The largest offset of a shake, played to its end.
    float ShakeRadius() {
        float radius = 0;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            // Takes the hit away after its first frame, so that it counts once and not on each of
            // the 40.
            Hero.Del<TakeDamageEvent>();
            radius = std::max(radius, Length(Camera::Main()->GetTransform().LocalPosition()));
        }
        // The shake must be over and leave no offset, or the next measurement would begin with
        // what remains of this one.
        EXPECT_EQ(Camera::Main()->GetTransform().LocalPosition(), Vec3());
        return radius;
    }

    const VfxData& Vfx = *Content::Load<VfxData>("presentation/vfx");
    // The zoom at rest, which the other tests multiply to get the zoom they expect.
    const float Size = View->GetZoom();
};

TEST_F(RunCamera, FollowsTheHeroAndNeverShowsMoreThanTheFieldEitherWayUp) {
    EXPECT_FLOAT_EQ(Size, View->mapSize) << "upright at zoom 1, the long side shows the map size either way";
    PutHeroAt({10, 4});
    RunFrames();
    // The view rests 0.5 above the hero and covers a tenth of the way in this frame: from (0, 0.5)
    // towards (10, 4.5) that gives (1, 0.9).
    EXPECT_THAT(View->GetTransform().Position2D(), IsAt(1, 0.9));
    RunSeconds(3);
    EXPECT_THAT((View->LeftBottom() + View->RightTop()) / 2.f, IsAt(10, 4.5));
    EXPECT_TRUE(View->IsInsideFOV(View->RightTop()));

    const Vec2 upright(View->WorldSpaceWidth(), View->WorldSpaceHeight());
    Screen::SetWindowSize({1920, 1080});
    RunFrames(2);
    // Turning the window swaps the sides of the view: the old width is the new height and the
    // other way round.
    EXPECT_THAT(upright, IsAt(View->WorldSpaceHeight(), View->WorldSpaceWidth()));
    // The last threshold stands for the furthest the view draws back. Even then both sides must
    // stay shorter than the world's, or the view could not avoid showing what lies outside.
    const float widest = Vfx.CameraZoomConfiguration().Thresholds.back().CameraZoom;
    EXPECT_LT(View->WorldSpaceWidth() * widest, WorldSpace::WorldRect().Width);
    EXPECT_LT(View->WorldSpaceHeight() * widest, WorldSpace::WorldRect().Height);
}

TEST_F(RunCamera, PicksPointsInTheBandBeyondEachSide) {
    using enum CameraController::ScreenSide;
    // The points are random, so one draw would say little about the limits.
    for (int draw = 0; draw < 50; ++draw) {
        const auto beyond = [&](auto side) { return View->GetRandomPositionOutsideOfScreenViewBySide(side, 1, 2); };
        // Each distance is measured outwards from its own edge, so a point inside the view would
        // come out negative. Near 2 by 1.001 accepts 1 to 3 units, with a little room for
        // rounding.
        EXPECT_THAT((std::array{beyond(Top).y - View->RightTop().y, beyond(Right).x - View->RightTop().x,
                                View->LeftBottom().y - beyond(Bottom).y, View->LeftBottom().x - beyond(Left).x}),
                    Each(FloatNear(2, 1.001f)));
        EXPECT_TRUE(View->IsInsideFOV(View->GetRandomPositionInsideScreenView()));
    }
}

TEST_F(RunCamera, DrawsBackFromACrowdAndReturnsForABoss) {
    const auto& thresholds = Vfx.CameraZoomConfiguration().Thresholds;
    // Exactly as many enemies as the first threshold names, which is already enough for the second
    // one's zoom: an entry holds only for counts below its own threshold.
    for (int count = 0; count < thresholds[0].CountThreshold; ++count)
        Game->NewEntity().Get<EnemyTag>();
    RunSeconds(3);
    EXPECT_NEAR(View->GetZoom(), Size * thresholds[1].CameraZoom, 0.05);
    // The crowd is still there, so the return to the resting zoom shows that a boss outweighs it.
    Game->NewEntity().Get<BossTag>();
    RunSeconds(5);
    EXPECT_NEAR(View->GetZoom(), Size, 0.05);
}

// A boss straight above the hero keeps its crown under the HUD, upright and wide, by a view that rises only as far as
// the hero may sink; one off the screen's side leaves the view on the hero.
TEST_F(RunCamera, RisesOverTheHeroUntilABossAboveItStandsClearOfTheHud) {
    const BossFraming& framing = Vfx.BossFraming;
    constexpr float BossHeight = 4.4f;
    const Entity boss = Game->NewEntity();
    boss.Get<BossTag>();
    boss.Set(HeightComponent{BossHeight});
    const auto centre = [this] { return (View->LeftBottom() + View->RightTop()) / 2.f; };
    // Places the boss by its feet, puts the hero back at the origin and gives the view 4 seconds
    // to arrive. Its crown is then 4.4 above the given height.
    const auto settle = [&](Vec2 feet) {
        boss.Set(PositionComponent(feet));
        PutHeroAt({0, 0});
        RunSeconds(4);
    };
    struct Case {
        Vec2i Window;
        float Above; // Where the crown of a boss standing on the hero would be under the HUD.
    };
    // The Bone Crown's ambush at its ring's edge stands 5.5 above the hero.
    for (const Case& c : {Case{{1080, 1920}, 5.5f}, Case{{1920, 1080}, 3.5f}, Case{{1920, 1080}, 5.5f}}) {
        Screen::SetWindowSize(c.Window);
        const bool upright = c.Window.y > c.Window.x;
        const float hud = upright ? framing.Hud.Upright : framing.Hud.Wide;
        const float floor = upright ? framing.HeroFloor.Upright : framing.HeroFloor.Wide;
        settle({0, c.Above});
        // The HUD takes its share of the view's height from the top, and the crown must end below
        // it. With the feet at 5.5 the crown is at 9.9, with 0.05 allowed for a view still easing
        // in.
        EXPECT_LE(c.Above + BossHeight, View->RightTop().y - hud * View->WorldSpaceHeight() + 0.05f) << c.Window.x;
        // The first 0.5 is where the centre rests with the hero at the origin; the view must have
        // risen by more than another 0.5.
        EXPECT_GT(centre().y, 0.5f + 0.5f) << c.Window.x;

        // Far above, the hero sinks no lower than its floor.
        settle({0, View->WorldSpaceHeight() / 2});
        // The hero stands at height 0, so the negated bottom edge is its distance from the bottom
        // of the view.
        EXPECT_NEAR(-View->LeftBottom().y, floor * View->WorldSpaceHeight(), 0.05) << c.Window.x;

        // A whole view's width and 3 more to the side is well past the edge, so the view must come
        // back to its rest at (0, 0.5).
        settle({View->WorldSpaceWidth() + 3, c.Above});
        EXPECT_THAT(centre(), IsAt(0, 0.5f)) << c.Window.x;
    }
}

TEST_F(RunCamera, APulseWaitsOutAPauseAndAnAbsoluteZoomDoesNot) {
    // The pulse lasts 2 seconds and peaks halfway. The 3 seconds of pause are longer than what is
    // left of it, so a pulse that ran on through the pause would be back at Size by the check.
    View->ZoomInOut(1.5f, 2);
    RunSeconds(1);
    Clock->PauseGame();
    RunSeconds(3);
    EXPECT_NEAR(View->GetZoom(), Size * 1.5f, 0.3);
    Clock->UnpauseGame();
    RunSeconds(1.2);
    EXPECT_NEAR(View->GetZoom(), Size, 0.2);

    Clock->PauseGame();
    // Here 5 is the zoom itself, not a factor of Size, and it is reached while the clock is still
    // paused.
    View->ZoomTo(5, 1);
    EXPECT_TRUE(View->IsZooming());
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(View->GetZoom(), 5);
    EXPECT_FALSE(View->IsZooming());
}

TEST_F(RunCamera, ShakesByTheSizeOfAHitAndWhenTheHerosShieldLosesACharge) {
    // The intensity of the lightest setting used here: a hit of 1 must stay within it, while one
    // of 500 must go beyond.
    const float light = Vfx.ShakeOnHitSettings()[0].CameraShakingConfig()->Intensity();
    const auto hit = [&](float damage) {
        Hero.Get<TakeDamageEvent>().DamageContainers.push_back({.Damage = damage});
        return ShakeRadius();
    };
    EXPECT_THAT(hit(1), AllOf(Gt(0), Le(light)));
    EXPECT_GT(hit(500), light);
    // Get adds the component when it is missing. The same hit of 500 that shook the camera before
    // must now leave it still.
    Hero.Get<InvincibilityEffectComponent>();
    EXPECT_EQ(hit(500), 0);

    // Hangs a new shield under the bearer and changes its charges for one frame. The parent
    // decides whether the shield counts as the hero's, so the last case, a loss on another entity,
    // must not shake the camera.
    const auto changeShield = [&](Entity bearer, int count) {
        const Entity shield = NewEntityAt({});
        SetParent(shield, bearer);
        shield.Get<ShieldChargesComponent>();
        shield.Set(ModifyShieldChargesEvent{count});
        RunFrames();
        shield.Del<ModifyShieldChargesEvent>();
        return ShakeRadius();
    };
    EXPECT_GT(changeShield(Hero, -1), 0);
    EXPECT_EQ(changeShield(Hero, 1), 0);
    EXPECT_EQ(changeShield(NewEntityAt({}), -1), 0);
}

using Vibration = WithStorage<FieldTest>;

TEST_F(Vibration, PlaysForLostHealthAndOnRequestUnlessSwitchedOff) {
    WriteContent("blast", "{type: ClipVibrationVariant, hapticClip: {amplitude: {0: 1, 0.5: 0}}}");
    // Collects a k for an emphasis and a c for a clip, in the order they are played.
    std::string felt;
    PerApplication<LocalHaptics>().EmphasisPlayed.Subscribe(this, [&] { felt += 'k'; });
    PerApplication<LocalHaptics>().ClipPlayed.Subscribe(this, [&] { felt += 'c'; });
    StartGameWorld(
        [](SystemList& systems) {
            AddModule(systems.Inject(*Content::Load<VibrationConfig>("presentation/vibration"))
                          .Inject(StorageService::Instance()),
                      VibrationModuleInjector());
        },
        [](SystemList& systems) { AddModuleEvents(systems.OneFrame<ModifyHealthEvent>(), VibrationModuleInjector()); });
    // Each frame has both causes, a change of health and a requested clip, so the string shows
    // which of them was felt. The exchange empties it for the next frame.
    const auto frame = [&](float healthChange) {
        Hero.Set(ModifyHealthEvent{healthChange});
        Globals<StartVibrationEvent>::Publish(*Game, {Content::Load<BaseVibrationVariant>("blast")});
        RunFrames();
        return std::exchange(felt, {});
    };
    EXPECT_EQ(frame(-2), "ck");
    Storage().Preferences().PlayVibration.SetValue(false);
    EXPECT_EQ(frame(-2), "");
    Storage().Preferences().PlayVibration.SetValue(true);
    // Gained health gives no emphasis, so only the requested clip remains. It also shows that
    // switching the preference back on takes effect without a restart.
    EXPECT_EQ(frame(3), "c");
}

} // namespace
} // namespace dravelund

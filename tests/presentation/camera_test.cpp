/*
 * Drives the camera and the vibration module through frames of a field test and checks what a
 * player would see or feel. The camera tests share a fixture that starts the camera module with
 * the loaded effect settings, and many expected values are computed from those settings. A test
 * places entities, adds events or calls the view, runs frames and reads the view back. The
 * vibration test starts the game world with its own system lists and records what the haptics
 * backend plays.
 */
#include "app/storage/providers/preferences_provider.h"
#include "backends/haptics/local_haptics.h"
#include "core/ecs/destruction/hierarchy.h"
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
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_shaker.h"
#include "presentation/haptics/vibration.h"
#include "presentation/vfx_data.h"
#include "support/field_test.h"
#include "support/storage_test.h"

namespace dravelund {
namespace {

using namespace testing;

class RunCamera : public FieldTest {
protected:
    // The members below are initialised before this body runs, so Size holds the zoom from before
    // the module starts.
    RunCamera() { StartModule<CameraModuleInjector>(Vfx); }

    // The largest offset of a shake, played to its end.
    float ShakeRadius() {
        float radius = 0;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            // Leaves the hit in place for a single frame, so that later frames don't meet it
            // again.
            Hero.Del<TakeDamageEvent>();
            radius = std::max(radius, Length(Camera::Main()->GetTransform().LocalPosition()));
        }
        // A shake must end exactly at rest, or its remainder would count towards the next
        // measurement.
        EXPECT_EQ(Camera::Main()->GetTransform().LocalPosition(), Vec3());
        return radius;
    }

    const VfxData& Vfx = *Content::Load<VfxData>("presentation/vfx");
    const float Size = View->GetZoom();
};

TEST_F(RunCamera, FollowsTheHeroAndNeverShowsMoreThanTheFieldEitherWayUp) {
    PutHeroAt({10, 4});
    RunFrames();
    // One frame covers only part of the way: (1, 0.9) is a tenth of the way from (0, 0.5) to (10,
    // 4.5), where the view settles half a unit above the hero.
    EXPECT_THAT(View->GetTransform().Position2D(), IsAt(1, 0.9));
    RunSeconds(3);
    EXPECT_THAT((View->LeftBottom() + View->RightTop()) / 2.f, IsAt(10, 4.5));
    EXPECT_TRUE(View->IsInsideFOV(View->RightTop()));

    const Vec2 upright(View->WorldSpaceWidth(), View->WorldSpaceHeight());
    Screen::SetWindowSize({1920, 1080});
    RunFrames(2);
    EXPECT_THAT(upright, IsAt(View->WorldSpaceHeight(), View->WorldSpaceWidth()));
    // Takes the last threshold as the widest zoom, which relies on the thresholds being sorted by
    // rising zoom.
    const float widest = Vfx.CameraZoomConfiguration.Thresholds.back().CameraZoom;
    EXPECT_LT(View->WorldSpaceWidth() * widest, WorldSpace::WorldRect().Width);
    EXPECT_LT(View->WorldSpaceHeight() * widest, WorldSpace::WorldRect().Height);
}

TEST_F(RunCamera, PicksPointsInTheBandBeyondEachSide) {
    using enum CameraController::ScreenSide;
    for (int draw = 0; draw < 50; ++draw) {
        const auto beyond = [&](auto side) { return View->GetRandomPositionOutsideOfScreenViewBySide(side, 1, 2); };
        // Each difference is turned so that outside is positive. With the arguments 1 and 2,
        // distances from 1 to 3 pass, give or take rounding: the band starts 1 beyond the edge and
        // is 2 deep.
        EXPECT_THAT((std::array{beyond(Top).y - View->RightTop().y, beyond(Right).x - View->RightTop().x,
                                View->LeftBottom().y - beyond(Bottom).y, View->LeftBottom().x - beyond(Left).x}),
                    Each(FloatNear(2, 1.001f)));
        EXPECT_TRUE(View->IsInsideFOV(View->GetRandomPositionInsideScreenView()));
    }
}

TEST_F(RunCamera, DrawsBackFromACrowdAndReturnsForABoss) {
    const auto& thresholds = Vfx.CameraZoomConfiguration.Thresholds;
    // Reaching the first CountThreshold exactly is enough to move on to the zoom of the second
    // entry.
    for (int count = 0; count < thresholds[0].CountThreshold; ++count)
        Game->NewEntity().Get<EnemyTag>();
    RunSeconds(3);
    EXPECT_NEAR(View->GetZoom(), Size * thresholds[1].CameraZoom, 0.05);
    // The crowd is still there, so the boss has to outweigh it.
    Game->NewEntity().Get<BossTag>();
    RunSeconds(5);
    EXPECT_NEAR(View->GetZoom(), Size, 0.05);
}

TEST_F(RunCamera, APulseWaitsOutAPauseAndAnAbsoluteZoomDoesNot) {
    View->ZoomInOut(1.5f, 2);
    RunSeconds(1);
    Clock->PauseGame();
    // Longer than the second the pulse has left, so a pulse that ran on through the pause would
    // already be back at Size.
    RunSeconds(3);
    EXPECT_NEAR(View->GetZoom(), Size * 1.5f, 0.3);
    Clock->UnpauseGame();
    RunSeconds(1.2);
    EXPECT_NEAR(View->GetZoom(), Size, 0.2);

    Clock->PauseGame();
    // The 5 is the zoom itself, not a multiple of Size as in ZoomInOut.
    View->ZoomTo(5, 1);
    EXPECT_TRUE(View->IsZooming());
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(View->GetZoom(), 5);
    EXPECT_FALSE(View->IsZooming());
}

TEST_F(RunCamera, ShakesByTheSizeOfAHitAndWhenTheHerosShieldLosesACharge) {
    const float light = Vfx.ShakeOnHitSettings[0].CameraShakingConfig->Intensity;
    const auto hit = [&](float damage) {
        Hero.Get<TakeDamageEvent>().DamageContainers.push_back({.Damage = damage});
        return ShakeRadius();
    };
    EXPECT_THAT(hit(1), AllOf(Gt(0), Le(light)));
    EXPECT_GT(hit(500), light);
    Hero.Get<InvincibilityEffectComponent>();
    EXPECT_EQ(hit(500), 0);

    const auto changeShield = [&](Entity bearer, int count) {
        const Entity shield = NewEntityAt({});
        SetParent(shield, bearer);
        shield.Get<ShieldChargesComponent>();
        shield.Set(ModifyShieldChargesEvent{count});
        RunFrames();
        // Removed after one frame, so that the frames in ShakeRadius don't change the charges
        // again.
        shield.Del<ModifyShieldChargesEvent>();
        return ShakeRadius();
    };
    EXPECT_GT(changeShield(Hero, -1), 0);
    EXPECT_EQ(changeShield(Hero, 1), 0);
    // A shield on another bearer loses a charge without shaking the camera.
    EXPECT_EQ(changeShield(NewEntityAt({}), -1), 0);
}

using Vibration = WithStorage<FieldTest>;

TEST_F(Vibration, PlaysForLostHealthAndOnRequestUnlessSwitchedOff) {
    WriteContent("blast", "{type: ClipVibrationVariant, hapticClip: {amplitude: {0: 1, 0.5: 0}}}");
    std::string felt;
    PerApplication<LocalHaptics>().EmphasisPlayed.Subscribe(this, [&] { felt += 'k'; });
    PerApplication<LocalHaptics>().ClipPlayed.Subscribe(this, [&] { felt += 'c'; });
    StartGameWorld(
        [](SystemList& systems) {
            AddModule(systems.Inject(*Content::Load<VibrationConfig>("presentation/vibration")),
                      VibrationModuleInjector());
        },
        [](SystemList& systems) { AddModuleEvents(systems.OneFrame<ModifyHealthEvent>(), VibrationModuleInjector()); });
    const auto frame = [&](float healthChange) {
        Hero.Set(ModifyHealthEvent{healthChange});
        // Both causes go out in the same frame: the health change asks for an emphasis and this
        // request for a clip.
        Globals<StartVibrationEvent>::Publish(*Game, {Content::Load<BaseVibrationVariant>("blast")});
        RunFrames();
        // Empties the record as it is returned, so each call reports its own frame alone.
        return std::exchange(felt, {});
    };
    EXPECT_EQ(frame(-2), "ck");
    Storage().Preferences().PlayVibration.SetValue(false);
    EXPECT_EQ(frame(-2), "");
    Storage().Preferences().PlayVibration.SetValue(true);
    // Healing gives no emphasis, which leaves only the requested clip.
    EXPECT_EQ(frame(3), "c");
}

} // namespace
} // namespace dravelund

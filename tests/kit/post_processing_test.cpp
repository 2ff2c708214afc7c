/*
 * Starts runs, sets off screen effects by events or direct calls, lets time pass and reads what
 * the effects leave behind. That is of two kinds: which passes of the camera's renderer data are
 * active, and which values stand in the post-processing materials. Both are loaded by address, so
 * the checks depend on the content handing out the very objects that the controllers change.
 */
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/material.h"
#include "kit/post_processing/post_processing_controller.h"
#include "kit/post_processing/post_processing_module.h"
#include "kit/post_processing/screen_effects.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/storage_service.h"
#include "support/stage_test.h"

#include <cmath>

namespace dravelund {
namespace {

class PostProcessing : public StageTest {
protected:
    static bool IsOn(std::string_view feature) {
        return Content::Load<ForwardRendererData>("presentation/camera/passes")->FindFeature(feature)->Active;
    }
    static Material& Look(const std::string& name) {
        return *Content::Load<Material>("presentation/post_processing/" + name);
    }
    // The material keeps the angle in radians; the factor is 180 / pi.
    static float VertigoDegrees() { return Look("vertigo").GetFloat("_Angle") * 57.29578f; }

    void StartAfterGames(int gamesStarted, const std::string& scenario = "") {
        Launch();
        // Set between the launch and the start of the run, so that the run already begins with
        // this count.
        StorageService::Instance().User().Data().GamesStarted = gamesStarted;
        StartRun("orphan", scenario);
    }
};

TEST_F(PostProcessing, ANewcomerSeesTheColoursSplitFaintlyAndASeasonedPlayerFully) {
    // The strength grows with the games started, from 0.1 at none through 0.6 at three to 1 at
    // seven. The tutorial scenario has it full even at none.
    const struct {
        std::string Scenario;
        int Games;
        float Multiplier;
    } cases[] = {{"", 0, 0.1f}, {"", 3, 0.6f}, {"", 7, 1}, {"scenarios/registry/tutorial", 0, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Games);
        StartAfterGames(each.Games, each.Scenario);
        EXPECT_FLOAT_EQ(PostProcessingController::GetInstance().PowerMultiplier(), each.Multiplier);
    }

    StartAfterGames(1);
    RunSeconds(6);
    EXPECT_TRUE(IsOn("ChromaticAberrationUrpPass")) << "a player of fewer than three games never gets the mirage";
    EXPECT_FALSE(IsOn("MirageRendererFeature"));
    EXPECT_LT(Look("chromaticAberration").GetFloat("_Distortion"), 0);
}

TEST_F(PostProcessing, AContinuousSwirlOutranksAHitAndTurnsBackTheShortWay) {
    StartRun();
    TakeOpeningOffer();
    // The order matters: the hit comes while the swirl is already running. Had it taken over, the
    // angle could not pass 100 degrees.
    Globals<StartVertigoEffectEvent>::Publish(WorldProvider::GameWorld(), {.IsContinuous = true});
    Globals<StartVertigoEffectEvent>::Publish(WorldProvider::GameWorld(), {.IsContinuous = false});
    RunSeconds(3);
    EXPECT_TRUE(IsOn("VertigoEffectRendererFeature"));
    EXPECT_GT(VertigoDegrees(), 100) << "a hit turns it by 16.5 degrees at most";

    Globals<StopVertigoEffectEvent>::Publish(WorldProvider::GameWorld());
    RunSeconds(1);
    EXPECT_FALSE(IsOn("VertigoEffectRendererFeature"));
    // The remainder brings the angle into -180 to 180, so a full turn of 360 counts as being back
    // at 0.
    EXPECT_NEAR(std::remainder(VertigoDegrees(), 360.f), 0, 0.01f);
    EXPECT_FLOAT_EQ(Look("vertigo").GetFloat("_MixPower"), 0);

    // Half way back from each of these it stands at the other side of its start, or not.
    const struct {
        // From 350 and 190 the short way leads on to 360, from 170 it leads down to 0. Hence the
        // middles: (190 + 360) / 2 = 275, but 170 / 2 = 85.
        float From, HalfWay;
    } turns[] = {{350, 355}, {190, 275}, {170, 85}};
    auto& vertigo = PostProcessingController::GetInstance().Vertigo();
    for (const auto [from, halfWay] : turns) {
        SCOPED_TRACE(from);
        Look("vertigo").SetFloat("_Angle", from * 0.017453292f);
        vertigo.StopContinuousEffect();
        // Stops once the angle has left its start by more than half of the way, in whichever
        // direction. From 190, the wrong way round would stand near 105 here and fail the check
        // for 275.
        RunUntil([&] { return std::abs(VertigoDegrees() - from) > std::abs(halfWay - from); }, 1);
        EXPECT_NEAR(VertigoDegrees(), halfWay, 10);
        RunSeconds(1);
        EXPECT_NEAR(std::remainder(VertigoDegrees(), 360.f), 0, 0.01f);
    }
}

TEST_F(PostProcessing, ADimToFullColourTakesItsPassAway) {
    StartRun();
    TakeOpeningOffer();
    auto& dim = BlackWhiteVfxController::GetInstance();
    // The wait is longer than the dim, so the value has settled. At 0.5 the picture still needs
    // the pass; at 1, full colour, it does not.
    dim.DimTo(0.5f, 1);
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(dim.Power, 0.5f);
    EXPECT_TRUE(IsOn("BlackWhiteRendererFeature"));
    dim.DimTo(1, 1);
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(Look("blackWhite").GetFloat("_Power"), 1);
    EXPECT_FALSE(IsOn("BlackWhiteRendererFeature"));
}

TEST_F(PostProcessing, AReviveFlashesThroughGreyPastFullColourWhileTheGameCrawlsAndCatchesUp) {
    StartRun();
    TakeOpeningOffer();
    auto& dim = BlackWhiteVfxController::GetInstance();
    dim.DimOutAfterRevive();
    RunFrames();
    EXPECT_TRUE(IsOn("BlackWhiteRendererFeature"));
    EXPECT_LT(dim.Power, 0.05f);
    EXPECT_LT(Time::Scale(), 0.3f);
    RunSeconds(1.25); // At most 0.3 scaled seconds at a quarter of the pace.
    EXPECT_EQ(Time::Scale(), 1);
    float brightest = 0;
    // The peak above full colour is passing, so the power is sampled on each frame. By the end it
    // must have come back to exactly 1, with the pass off.
    for (int frame = 0; frame < 240; ++frame, RunFrames())
        brightest = std::max(brightest, dim.Power);
    EXPECT_NEAR(brightest, 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(Look("blackWhite").GetFloat("_Power"), 1);
    EXPECT_FALSE(IsOn("BlackWhiteRendererFeature"));
}

} // namespace
} // namespace dravelund

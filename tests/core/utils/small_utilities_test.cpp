/*
 * Checks a frame rate tracker, the timing of calls, durations, ranges read from content, and
 * records kept in the player preferences. Odd input has results of its own: a thrown error, NaN or
 * the caller's fallback.
 */
#include "core/utils/float_range.h"
#include "core/utils/fps_tracker.h"
#include "core/utils/optimization_utils.h"
#include "core/utils/player_prefs_extensions.h"
#include "core/utils/serializable_time_span.h"
#include "engine/content/content.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;
using SmallUtilities = AppTest;

TEST_F(SmallUtilities, ASteadyFrameRateReadsAsItIs) {
    FpsTracker tracker;
    for (int frame = 1; frame <= 240; ++frame) {
        RunFrames();
        tracker.Tick();
        ASSERT_EQ(FpsTracker::IsMeanSet(), frame >= FpsTracker::MEAN_SIZE);
        // The rate is measured over several frames, so the first ones have no steady reading to
        // check.
        if (frame > 16) ASSERT_NEAR(FpsTracker::FPS(), 60, 0.01);
    }
    // One value for every 15 of the 240 frames. Rounding in the frame times may shift the count by
    // one.
    EXPECT_NEAR(tracker.FpsValues().size(), 16, 1);
    EXPECT_EQ(tracker.FpsValues().front(), 0);
    EXPECT_NEAR(FpsTracker::MeanFPS(), 60, 0.01);
}

TEST_F(SmallUtilities, TimingAveragesOverTheCallsMade) {
    int calls = 0;
    const auto call = [&calls] { ++calls; };
    EXPECT_GE(OptimizationUtils::TrackTimeAvgMs(call, 3, false), 0);
    EXPECT_EQ(calls, 3);
    // Zero time over zero calls is 0 / 0, which is NaN and not an error.
    EXPECT_TRUE(std::isnan(OptimizationUtils::TrackTimeAvgMs(call, 0, false)));
    // No call is made, and nothing over a negative count is still a number.
    EXPECT_EQ(OptimizationUtils::TrackTimeAvgMs(call, -2, false), 0);
    EXPECT_EQ(calls, 3);
}

TEST_F(SmallUtilities, DurationsAddUpTheirPartsWithinTheRange) {
    // 86,400 + 7,200 + 180 + 4 seconds.
    EXPECT_EQ(ToTimeSpan(SerializableTimeSpan(1, 2, 3, 4)).TotalSeconds(), 93'784);
    // Parts may be negative or larger than their unit allows, as they are simply added: -60 + 90
    // minutes.
    EXPECT_EQ(ToTimeSpan(SerializableTimeSpan(0, -1, 90, 0)).TotalMinutes(), 30);
    // So many days do not fit into a duration, and the conversion throws instead of wrapping
    // round.
    EXPECT_THROW(ToTimeSpan(SerializableTimeSpan(INT_MAX)), Error);
}

// An asset type for the test below, whose one field must stay between 0 and 1.
struct Window : Asset {
    void Describe(Fields& fields) override { fields("range", Range).Between(0, 1); }
    FloatRange Range;
};

TEST_F(SmallUtilities, RangesAreReadFromContentAndKeptWithinTheirLimits) {
    // The limits may come in either order, and the larger one becomes Max.
    EXPECT_EQ(FloatRangeSliderAttribute(5, 1).Max, 5);
    EXPECT_EQ(FloatRangeSliderAttribute(1, 5).Max, 5);
    Types::Add<Window>();
    WriteContent("windows", "one: {type: Window, range: 0.5}\nwide: {type: Window, range: [0, 2]}");
    // Only the second entry is reported, since its upper end of 2 exceeds the limit of 1.
    EXPECT_THAT(Content::Validate(), testing::ElementsAre(HasSubstr("windows.yaml:2")));
    // A single number is read as a range that starts and ends there, so the random value is
    // certain.
    EXPECT_EQ(Content::Load<Window>("windows/one")->Range.RandomValueInRange(), 0.5f);
}

TEST_F(SmallUtilities, PreferencesHoldRecordsAndSurviveBadOnes) {
    using namespace PlayerPrefsExtensions;
    SetObject("wait", SerializableTimeSpan(0, 3));
    EXPECT_EQ(GetObject<SerializableTimeSpan>("wait").Hours(), 3);
    for (const char* stored : {"null", "{oops", ""}) {
        PlayerPrefs::SetString("wait", stored);
        EXPECT_EQ(GetObject("wait", SerializableTimeSpan(7)).Days(), 7);
    }
    // Each of the three bad texts gave the fallback of 7 days, but only two errors were logged for
    // them.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not convert null to SerializableTimeSpan", testing::_));

    PlayerPrefs::SetInt("flag", 2);
    // A stored 2 reads as false. The fallback of true is used only when the key is absent.
    EXPECT_FALSE(GetBool("flag", true));
    EXPECT_TRUE(GetBool("absent", true));
}

} // namespace
} // namespace dravelund

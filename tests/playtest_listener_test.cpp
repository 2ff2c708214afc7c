#include "playtest/listener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dravelund {
namespace {

using playtest::LevelsOf;

constexpr int Rate = 44100;

// Both channels of a tone of that pitch and peak level, for that many seconds.
std::vector<float> Tone(double hertz, double decibels, double seconds) {
    const double amplitude = std::pow(10, decibels / 20);
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * Rate); ++frame) {
        const auto value = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * frame / Rate));
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

std::vector<float> Joined(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Loudness is weighted as the ear hears: about the tone's level at 1 kHz, louder in the highs, far quieter in the
// rumble, and the same however much silence surrounds what sounds.
TEST(PlaytestListener, LoudnessIsWeightedAsTheEarHearsAndLeavesOutSilence) {
    const auto levels = LevelsOf(Tone(997, -20, 3), Rate);
    EXPECT_NEAR(levels.Loudness, -20, 0.1);
    EXPECT_NEAR(levels.Peak, -20, 0.01);
    EXPECT_NEAR(levels.Rms, -23, 0.05);

    EXPECT_NEAR(LevelsOf(Tone(4000, -20, 3), Rate).Loudness, -20 + 3.6, 0.4);
    EXPECT_LT(LevelsOf(Tone(30, -20, 3), Rate).Loudness, -20 - 4);

    // The blocks that straddle its edges take a little off.
    const auto silence = Tone(997, -200, 10);
    EXPECT_NEAR(LevelsOf(Joined(Joined(silence, Tone(997, -20, 10)), silence), Rate).Loudness, -20, 0.2);
}

// A quiet stretch 10 LU and more under the rest is left out, while a slightly quieter one counts.
TEST(PlaytestListener, LoudnessLeavesOutWhatStandsFarUnderTheRest) {
    EXPECT_NEAR(LevelsOf(Joined(Tone(997, -20, 10), Tone(997, -45, 60)), Rate).Loudness, -20, 0.2);
    const double both = LevelsOf(Joined(Tone(997, -20, 3), Tone(997, -26, 3)), Rate).Loudness;
    EXPECT_LT(both, -21);
    EXPECT_GT(both, -23);
}

} // namespace
} // namespace dravelund

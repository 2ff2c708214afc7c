#include "cook/cook_fixture.h"

#include <cmath>
#include <cstring>
#include <span>

namespace dravelund {
namespace {

constexpr int Second = 44100;

double Decibels(std::span<const int16_t> samples) {
    double energy = 1e-9;
    for (double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / samples.size() / 32768 / 32768);
}

int Cycles(std::span<const int16_t> samples) {
    int cycles = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        cycles += samples[index - 1] < 0 && samples[index] >= 0;
    return cycles;
}

class CookAudio : public CookFixture {
protected:
    std::vector<int16_t> Wave(const std::string& name) const {
        const std::string bytes = Read(name);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        std::vector<int16_t> samples((bytes.size() - 44) / 2);
        std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
        return samples;
    }
};

TEST_F(CookAudio, SoundsHaveTheirPitchLengthAndLevel) {
    Source("sound/test.yaml", R"(
tone: {layers: [{pitch: 300, length: 1, decay: 0, gain: 20}]}
high: {like: tone, transpose: 12, level: -6}
hall: {like: tone, room: 0.8}
hum: {like: tone, loop: 0.5}
snap: {level: 6, layers: [{wave: noise, length: 0.004}]}
late: {layers: [{at: 0.08, pitch: 300, length: 0.5, decay: 0, gain: 20}]})");
    ASSERT_EQ(Cook(), "");

    EXPECT_EQ(Entry("audio.index", "sound sound/test/hum"), "sound/test/hum.wav 0.5");
    const auto tone = Wave("cooked/sound/test/tone.wav"), high = Wave("cooked/sound/test/high.wav");
    EXPECT_NEAR(tone.size(), Second, 50);
    EXPECT_NEAR(Cycles(tone), 300, 1);
    EXPECT_NEAR(Cycles(high), 600, 1);
    EXPECT_NEAR(Decibels(tone), -8, 0.2);
    EXPECT_NEAR(Decibels(high), -14, 0.2);
    EXPECT_GT(Wave("cooked/sound/test/hall.wav").size(), Second * 1.3);
    const auto [lowest, highest] = std::ranges::minmax(Wave("cooked/sound/test/snap.wav"));
    EXPECT_LT(std::max<int>(-lowest, highest), 30000);

    // Heard as soon as it is played, without a click.
    const auto late = Wave("cooked/sound/test/late.wav");
    EXPECT_NEAR(late.size(), Second * 0.5, 50);
    EXPECT_LT(std::abs(late.front()), 100);
    EXPECT_GT(Decibels(std::span(late).first(Second / 100)), -10);
}

TEST_F(CookAudio, MusicEndsOnTheBarAndRingsIntoItsStart) {
    Source("music/tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:Am\n%%MIDI program 14\nz3 | [Q:1/4=90] A [ce] z |\n");
    ASSERT_EQ(Cook(), "");
    const double seconds = std::stod(Entry("audio.index", "music music/tune music/tune.ogg"));
    EXPECT_NEAR(seconds, 3, 0.002);

    const std::string decode =
        fmt::format("cd '{}' && sox cooked/music/tune.ogg -b 16 -c 1 tune.wav", Folder.Path().string());
    ASSERT_EQ(std::system(decode.c_str()), 0);
    const auto tune = Wave("tune.wav");
    EXPECT_NEAR(tune.size(), seconds * Second, 1);
    EXPECT_LT(Decibels(tune), -20);
    EXPECT_NEAR(Decibels(std::span(tune).first(Second / 20)), Decibels(std::span(tune).last(Second / 20)), 4);
}

TEST_F(CookAudio, NamesTheFileAndTheMistake) {
    ExpectRefused({
        {"sound/a.yaml", "hit:\n  layers:\n    - {pich: 3}", "hit: line 3: a layer has no 'pich'"},
        {"sound/a.yaml", "hit: {layers: [{length: -1}]}", "expected a number from"},
        {"sound/a.yaml", "hit: {layers: [{wave: pink}]}", "'pink'"},
        {"sound/a.yaml", "hit: {like: miss}", "'miss'"},
        {"sound/a.yaml", "hit: {room: 0.5}", "silent"},
        {"sound/a.yaml", "../hit: {}", "is no name"},
        {"music/a.abc", "X:1\nM:4/4\nL:1/4\nK:Am\nA4 | A4 | A3 | A4 |\n", "Bar"},
        {"music/a.abc", "X:1\nM:4/4\nL:1/4\nK:Am\nz4 |\n", "no notes"},
    });
}

} // namespace
} // namespace dravelund

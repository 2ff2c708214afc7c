/*
 * Runs the real cook on small sources and measures the samples it writes: level, peak, pitch and
 * spectrum. Wave reads a file from the test's folder and drops its header, and the helpers then
 * work on plain 16-bit samples. Music is cooked to ogg, so its tests first decode it with the sox
 * command, which must be installed. Two tests walk the audio.index of the game's own cooked
 * content instead.
 */
#include "cook/cook_fixture.h"
#include "engine/application.h"

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <numeric>
#include <span>

namespace dravelund {
namespace {

constexpr int Second = 44100;

// Mean power against full scale: a steady 16384 gives about -6 dB. The tiny starting energy keeps
// the logarithm finite for silence.
double Decibels(std::span<const int16_t> samples) {
    double energy = 1e-9;
    for (double sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / samples.size() / 32768 / 32768);
}

// No cooked sample stands above -1.5 dBFS.
constexpr int Ceiling = 27571;

int Peak(std::span<const int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-int{lowest}, int{highest});
}

// Counts the steps from below zero to zero or above, one for each period of a simple tone: -1, 0,
// 2, -3, 1 gives 2. A period cut by either end may be missed, so the tests allow one more or less.
int Cycles(std::span<const int16_t> samples) {
    int cycles = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        cycles += samples[index - 1] < 0 && samples[index] >= 0;
    return cycles;
}

// Relies on a 44-byte header that names the data chunk at byte 36. Shorter text, such as the empty
// string that stands for an unreadable file, makes substr throw. Channels stay interleaved.
std::vector<int16_t> SamplesOf(const std::string& wav) {
    EXPECT_EQ(wav.substr(36, 4), "data");
    std::vector<int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    return samples;
}

// The power in each frequency of a frame whose length is a power of two.
std::vector<double> PowerSpectrum(std::vector<std::complex<double>> frame) {
    const size_t size = frame.size();
    // Puts the frame in bit-reversed order. `reversed` counts up from the top bit and carries
    // downwards: for size 8 it goes 4, 2, 6, 1. Swapping only when index is the smaller handles
    // each pair once; a second swap would undo the first.
    for (size_t index = 1, reversed = 0; index < size; ++index) {
        size_t bit = size >> 1;
        for (; reversed & bit; bit >>= 1)
            reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(frame[index], frame[reversed]);
    }
    // Joins neighbouring transforms of half the length into one, in place, until a single one
    // spans the frame.
    for (size_t length = 2; length <= size; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < size; start += length) {
            std::complex<double> factor = 1;
            for (size_t offset = 0; offset < length / 2; ++offset, factor *= turn) {
                const auto even = frame[start + offset], odd = frame[start + offset + length / 2] * factor;
                frame[start + offset] = even + odd;
                frame[start + offset + length / 2] = even - odd;
            }
        }
    }
    std::vector<double> power(size / 2);
    for (size_t bin = 0; bin < power.size(); ++bin)
        power[bin] = std::norm(frame[bin]);
    return power;
}

// A bare beep is a near-pure tone: in the frames that carry it, most of the energy lies in one partial, which is high
// enough to be heard as a pitch (a lower one is a thump).
struct Partial {
    double Share = 0, Hertz = 0;
};

// The top bin is sought in each frame separately, so a gliding tone keeps a high Share, while
// Hertz comes from the sum of the counted frames. Pure silence makes Share 0 / 0, which is not a
// number and so never passes for a beep.
Partial StrongestPartial(std::span<const int16_t> samples) {
    constexpr size_t Size = 2048, Hop = Size / 4, Width = 3;
    std::vector<std::vector<double>> frames;
    // The first frame is always taken, padded with zeros if the sound is shorter than 2048
    // samples; later ones must fit whole. For 3000 samples the frames start at 0 and 512.
    for (size_t start = 0; start == 0 || start + Size <= samples.size(); start += Hop) {
        std::vector<std::complex<double>> frame(Size);
        // The squared sine fades the frame out at its ends; a hard cut would smear a pure tone
        // over many bins.
        for (size_t index = 0; index < Size && start + index < samples.size(); ++index)
            frame[index] = samples[start + index] * std::pow(std::sin(std::numbers::pi * index / Size), 2);
        frames.push_back(PowerSpectrum(std::move(frame)));
    }
    const auto energyOf = [](const std::vector<double>& power) {
        return std::accumulate(power.begin(), power.end(), 0.0);
    };
    double loudest = 0;
    for (const auto& power : frames)
        loudest = std::max(loudest, energyOf(power));
    double energy = 0, inPartial = 0;
    std::vector<double> whole(Size / 2);
    for (const auto& power : frames) {
        // Frames more than 30 dB below the loudest do not count.
        if (energyOf(power) < loudest / 1000) continue;
        const size_t top = std::ranges::max_element(power) - power.begin();
        // Sums up to seven bins, since the window spreads a tone over its neighbours. Taking the
        // maximum before subtracting keeps the unsigned index from wrapping: a top of 1 starts at
        // 0.
        inPartial += std::accumulate(power.begin() + std::max(top, Width) - Width,
                                     power.begin() + std::min(top + Width + 1, power.size()), 0.0);
        energy += energyOf(power);
        std::ranges::transform(whole, power, whole.begin(), std::plus());
    }
    const size_t top = std::ranges::max_element(whole) - whole.begin();
    // Bins lie about 21.5 Hz apart, so a 1000 Hz tone is reported from bin 46 as about 990.5 Hz.
    return {inPartial / energy, static_cast<double>(top) * Second / Size};
}

bool IsBareBeep(std::span<const int16_t> samples) {
    const Partial partial = StrongestPartial(samples);
    return partial.Share > 0.8 && partial.Hertz > 500;
}

class CookAudio : public CookFixture {
protected:
    std::vector<int16_t> Wave(const std::string& name) const { return SamplesOf(Read(name)); }
};

TEST_F(CookAudio, SoundsHaveTheirPitchLengthAndLevel) {
    Source("sound/test.yaml", R"(
tone: {layers: [{pitch: 300, length: 1, decay: 0, gain: 20}]}
high: {like: tone, transpose: 12, level: -8}
hall: {like: tone, room: 0.8}
hum: {like: tone, loop: 0.5}
snap: {level: 6, layers: [{wave: noise, length: 0.004}]}
late: {layers: [{at: 0.08, pitch: 300, length: 0.5, decay: 0, gain: 20}]}
knock: {level: -8, layers: [{at: 0.05, pitch: 300, length: 0.5, decay: 0},
                            {wave: noise, length: 0.003, attack: 0, decay: 0, gain: 9}]})");
    ASSERT_EQ(Cook(), "");

    EXPECT_EQ(Entry("audio.index", "sound sound/test/hum"), "sound/test/hum.wav 0.5");
    const auto tone = Wave("cooked/sound/test/tone.wav"), high = Wave("cooked/sound/test/high.wav");
    EXPECT_NEAR(tone.size(), Second, 50);
    EXPECT_NEAR(Cycles(tone), 300, 1);
    EXPECT_NEAR(Cycles(high), 600, 1);
    EXPECT_NEAR(Decibels(high), -8, 0.2);
    // Too loud for the ceiling as it is: it stays the louder, and its peaks are held under it.
    EXPECT_GT(Decibels(tone), Decibels(high) + 3);
    EXPECT_LE(Peak(tone), Ceiling);
    // The limiter takes a click down to the ceiling, so that the click does not hold down the tone after it.
    const auto knock = Wave("cooked/sound/test/knock.wav");
    // Measured from 0.2 s to 0.4 s, after the 3 ms click and inside the tone, which lasts from
    // 0.05 s to 0.55 s.
    EXPECT_NEAR(Decibels(std::span(knock).subspan(Second / 5, Second / 5)), Decibels(high), 0.5);
    EXPECT_LE(Peak(knock), Ceiling);
    EXPECT_LE(Peak(Wave("cooked/sound/test/snap.wav")), Ceiling);
    EXPECT_GT(Wave("cooked/sound/test/hall.wav").size(), Second * 1.3);

    // Heard as soon as it is played, without a click.
    const auto late = Wave("cooked/sound/test/late.wav");
    // The 0.08 s before the layer starts must be cut: with them the file would last 0.58 s.
    EXPECT_NEAR(late.size(), Second * 0.5, 50);
    EXPECT_LT(std::abs(late.front()), 100);
    EXPECT_GT(Decibels(std::span(late).first(Second / 100)), -10);
}

TEST_F(CookAudio, MusicEndsOnTheBarAndRingsIntoItsStart) {
    // The bar of rest lasts 1 s at 180 beats a minute, and the second bar 2 s at 90, its closing
    // rest included: 3 s in all.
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
    // The tune is written with a rest at its start, so the first 50 ms can match the last only if
    // the ringing of the end is carried over into them.
    EXPECT_NEAR(Decibels(std::span(tune).first(Second / 20)), Decibels(std::span(tune).last(Second / 20)), 4);
}

// The step between neighbouring samples of one channel that only one in a thousand exceeds.
int LargeStep(std::span<const int16_t> samples, size_t channels) {
    std::vector<int> steps;
    // Channels are interleaved, so the previous sample of the same channel lies `channels` places
    // back. There must be more samples than channels, or no step is left to pick.
    for (size_t index = channels; index < samples.size(); ++index)
        steps.push_back(std::abs(samples[index] - samples[index - channels]));
    const auto large = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::ranges::nth_element(steps, large);
    return *large;
}

// The game's own tracks: each a minute or two long, under full scale, and going round without a click, its level held
// across the seam: the seconds after it as loud as those before, so that the loop does not fall back to a hush.
TEST_F(CookAudio, EveryTrackLastsAMinuteOrTwoAndLoopsWithoutAClickOrAFall) {
    const std::filesystem::path cooked = engine::Application::CookedFolder();
    std::istringstream index(platform::ReadFile(cooked / "audio.index").value_or(""));
    int tracks = 0;
    for (std::string kind, address, file, seconds; index >> kind >> address >> file >> seconds;) {
        if (kind != "music") continue;
        ++tracks;
        EXPECT_GE(std::stod(seconds), 60) << address;
        EXPECT_LE(std::stod(seconds), 120) << address;
        const std::string decode =
            fmt::format("cd '{}' && sox '{}' -b 16 track.wav", Folder.Path().string(), (cooked / file).string());
        ASSERT_EQ(std::system(decode.c_str()), 0);
        const auto track = Wave("track.wav");
        EXPECT_LT(Peak(track), Ceiling) << address;
        const int largeStep = LargeStep(track, 2);
        // When the track loops, its first frame follows its last, so the two are compared channel
        // by channel and held to a step that the track itself makes.
        for (size_t channel = 0; channel < 2; ++channel)
            EXPECT_LE(std::abs(track[channel] - track[track.size() - 2 + channel]), largeStep) << address;
        constexpr size_t Seam = 2 * 4 * Second;
        EXPECT_NEAR(Decibels(std::span(track).first(Seam)), Decibels(std::span(track).last(Seam)), 3) << address;
    }
    // Without this an unreadable index would pass, as the loop would never run.
    EXPECT_GT(tracks, 5);
}

// The look's sounds are layered recipes: a strike, a body, a ring. A tone alone is a beep.
TEST_F(CookAudio, NoSoundIsABareBeep) {
    Source("sound/test.yaml", R"(
beep: {layers: [{pitch: 1000, length: 0.2}]}
flute: {layers: [{wave: triangle, pitch: 700, length: 0.3, decay: 0}]}
chime:
  layers:
    - {wave: noise, length: 0.03, bandpass: [5000, 2500]}
    - {pitch: 1000, length: 0.2, fm: [2.76, 1.2]}
    - {wave: triangle, length: 0.1, pitch: 1500, gain: -4}
thump: {layers: [{pitch: [180, 90], length: 0.2}]})");
    ASSERT_EQ(Cook(), "");
    EXPECT_TRUE(IsBareBeep(Wave("cooked/sound/test/beep.wav")));
    // A triangle's partials weaken with the square of their number, which leaves over 98% of its
    // energy in the first.
    EXPECT_TRUE(IsBareBeep(Wave("cooked/sound/test/flute.wav")));
    EXPECT_FALSE(IsBareBeep(Wave("cooked/sound/test/chime.wav")));
    // Fails on pitch: it glides from 180 to 90 Hz, under the 500 Hz limit.
    EXPECT_FALSE(IsBareBeep(Wave("cooked/sound/test/thump.wav")));

    const std::filesystem::path cooked = engine::Application::CookedFolder();
    std::istringstream index(platform::ReadFile(cooked / "audio.index").value_or(""));
    std::vector<std::string> beeps;
    int sounds = 0;
    for (std::string kind, address, file, seconds; index >> kind >> address >> file >> seconds;) {
        if (kind != "sound") continue;
        ++sounds;
        if (IsBareBeep(SamplesOf(platform::ReadFile(cooked / file).value_or("")))) beeps.push_back(address);
    }
    EXPECT_GT(sounds, 100);
    EXPECT_THAT(beeps, testing::IsEmpty());
}

TEST_F(CookAudio, NamesTheFileAndTheMistake) {
    // The message must name the file as well as the mistake. Each file is removed after its case,
    // so it cannot fail the next one. The first tune is refused for its third bar, which has three
    // beats of four.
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

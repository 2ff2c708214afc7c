/*
 * Captures what a session sounds, in step with the session's virtual clock, and measures or stores
 * it. Each launch calls Open, which puts a loopback device into the audio output; each frame then
 * calls Render, which appends the samples due since the last call to `_heard`. Write turns that
 * buffer into a WAV file, while LevelsOf needs no listener and works on any interleaved stereo
 * samples.
 */
#include "playtest/listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/content/content.h"
#include "platform/files.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace dravelund::playtest {
namespace {

using platform::AudioDevice;

constexpr const char* Mixer = "audio/mixer/mixer";

// Writes the lowest byte first, as WAV fields need: the value 16 in 4 bytes becomes 10 00 00 00 in
// hex. `size` may be 4 at most, the width of `value`.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte) & 0xff);
}

// For an amplitude, hence the factor 20. The floor makes digital silence read -200 dB rather than
// minus infinity.
double Decibels(double value) {
    return 20 * std::log10(std::max(value, 1e-10));
}

// A second-order filter, its feedback coefficients normalised so that a0 is 1.
struct Biquad {
    double B0, B1, B2, A1, A2;
    // The last two inputs and outputs. They make the filter stateful, so samples must come in
    // order and each channel needs its own copy.
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    double operator()(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        // Each exchange stores the new value and hands the old one on, so both must follow the sum
        // above, which still needs the older values.
        X2 = std::exchange(X1, x);
        Y2 = std::exchange(Y1, y);
        return y;
    }
};

// The K curve at any rate: a shelf that lifts what lies above about 1.7 kHz by 4 dB, then a high-pass at 38 Hz.
std::pair<Biquad, Biquad> KWeighting(int rate) {
    constexpr double ShelfHertz = 1681.974450955533, ShelfGain = 3.999843853973347, ShelfQ = 0.7071752369554196;
    constexpr double PassHertz = 38.13547087602444, PassQ = 0.5003270373238773;
    double k = std::tan(std::numbers::pi * ShelfHertz / rate);
    const double high = std::pow(10, ShelfGain / 20), band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / ShelfQ + k * k;
    const Biquad shelf{(high + band * k / ShelfQ + k * k) / a0, 2 * (k * k - high) / a0,
                       (high - band * k / ShelfQ + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / ShelfQ + k * k) / a0};
    k = std::tan(std::numbers::pi * PassHertz / rate);
    a0 = 1 + k / PassQ + k * k;
    const Biquad pass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / PassQ + k * k) / a0};
    return {shelf, pass};
}

// For a power, hence the factor 10. A 1 kHz sine with a peak of -20 dBFS has a power of 0.005 in
// each channel, 0.01 in both, which is -20 dB; the offset takes back the 0.69 dB or so that the K
// curve adds at that pitch.
double LoudnessOfPower(double power) {
    return -0.691 + 10 * std::log10(std::max(power, 1e-20));
}

// The power of both weighted channels together over each block of 0.4 s, one every 0.1 s.
std::vector<double> BlockPowers(std::span<const float> samples, int rate) {
    const std::size_t step = static_cast<std::size_t>(rate) / 10, frames = samples.size() / 2;
    std::vector<double> weighted(frames);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // Made anew for each channel, or the end of the left one would ring on into the start of
        // the right.
        auto [shelf, pass] = KWeighting(rate);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double value = pass(shelf(samples[2 * frame + channel]));
            weighted[frame] += value * value;
        }
    }
    std::vector<double> steps;
    for (std::size_t start = 0; start + step <= frames; start += step)
        steps.push_back(std::accumulate(weighted.begin() + static_cast<std::ptrdiff_t>(start),
                                        weighted.begin() + static_cast<std::ptrdiff_t>(start + step), 0.0));
    std::vector<double> blocks;
    // Blocks overlap by three steps of four, so 1 s of sound, 10 steps, gives 7 blocks. Less than
    // 0.4 s gives none.
    for (std::size_t last = 3; last < steps.size(); ++last)
        blocks.push_back((steps[last - 3] + steps[last - 2] + steps[last - 1] + steps[last]) / (4.0 * step));
    return blocks;
}

// The mean power of the blocks louder than `gate` LUFS, and how many there were.
std::pair<double, std::size_t> PowerAbove(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double power : blocks)
        if (LoudnessOfPower(power) > gate) {
            sum += power;
            ++count;
        }
    return {count > 0 ? sum / static_cast<double>(count) : 0, count};
}

// Gates twice: the mean of what passes -70 LUFS sets a second gate 10 LU below itself. With half
// the blocks at -20 and half at -50, the first mean is about -23, the gate -33, and the result
// -20. If nothing passes, `heard` is 0, the gate stays at -70 and the result is minus infinity.
double IntegratedLoudness(std::span<const float> samples, int rate) {
    constexpr double Silence = -70, BelowTheRest = 10;
    const std::vector<double> blocks = BlockPowers(samples, rate);
    const double heard = PowerAbove(blocks, Silence).first;
    const auto [power, count] = PowerAbove(blocks, std::max(Silence, LoudnessOfPower(heard) - BelowTheRest));
    return count > 0 ? LoudnessOfPower(power) : -std::numeric_limits<double>::infinity();
}

} // namespace

Levels LevelsOf(std::span<const float> samples, int rate) {
    double energy = 0, peak = 0;
    for (const float sample : samples) {
        energy += double{sample} * sample;
        peak = std::max<double>(peak, std::abs(sample));
    }
    // The RMS is taken over both channels' samples together. The divisor of at least 1 lets empty
    // input read -200 dBFS instead of dividing by zero.
    return {Decibels(std::sqrt(energy / std::max<std::size_t>(samples.size(), 1))), Decibels(peak),
            IntegratedLoudness(samples, rate)};
}

// The callbacks hold `this`, and the session is kept by reference, so the listener must stay in
// place and the session must outlive it.
Listener::Listener(Session& session, std::vector<std::string> groups) : _session(session), _groups(std::move(groups)) {
    _session.Launching.Subscribe(&_subscriptions, [this] { Open(); });
    _session.AfterFrame.Subscribe(&_subscriptions, [this] { Render(); });
}

void Listener::Open() {
    auto device = AudioDevice::OpenLoopback();
    // Taken before the move below, which hands the device to the audio output; from then on this
    // pointer only borrows it.
    _device = device.get();
    AudioOutput::Get().SetDevice(std::move(device));
    AudioOutput::Get().HearOnly(_groups);
    _renderedUntil = _session.Clock().Seconds();
}

void Listener::Render() {
    // The device goes with the application that owns it.
    if (!_session.IsRunning()) return;
    // A misspelt group would be heard as silence.
    if (!std::exchange(_groupsChecked, true))
        for (const std::string& group : _groups)
            if (!Content::Load<AudioMixer>(Mixer)->Find(group)) throw Error("The mixer has no group {0}", group);
    const double now = _session.Clock().Seconds();
    const int frames = static_cast<int>(std::lround((now - _renderedUntil) * AudioDevice::Rate));
    if (frames <= 0) return;
    // Advances by the whole frames rendered, not to `now`, so that rounding carries over instead
    // of adding up. At a rate of 48000 and 144 frames a second, 333.33 are due each time, and 333,
    // 334 and 333 are rendered.
    _renderedUntil += static_cast<double>(frames) / AudioDevice::Rate;
    const std::vector<float> samples = _device->Render(frames);
    _heard.insert(_heard.end(), samples.begin(), samples.end());
}

void Listener::Write(const std::filesystem::path& file) const {
    constexpr std::uint32_t Float = 3, Channels = 2, Bytes = 4;
    const auto size = static_cast<std::uint32_t>(_heard.size() * Bytes);
    std::string wav = "RIFF";
    // The bytes that follow this field: 4 for WAVE, 24 for the format chunk with its header, 8 for
    // the data chunk's header, then the samples.
    Append(wav, 36 + size, 4);
    wav += "WAVEfmt ";
    Append(wav, 16, 4);
    Append(wav, Float, 2);
    Append(wav, Channels, 2);
    Append(wav, AudioDevice::Rate, 4);
    Append(wav, AudioDevice::Rate * Channels * Bytes, 4);
    Append(wav, Channels * Bytes, 2);
    Append(wav, 8 * Bytes, 2);
    wav += "data";
    Append(wav, size, 4);
    wav.append(reinterpret_cast<const char*>(_heard.data()), size);
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
    platform::WriteFileSafely(file, wav);
}

} // namespace dravelund::playtest

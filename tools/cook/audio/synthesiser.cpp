/*
 * Turns a recipe into samples by calculating each note and adding it to a shared mix. Synthesise
 * goes through the layers and their notes, and AddNote takes each sample from the Oscillator
 * through drive and filters to its Loudness. The oscillator and the filters carry state from one
 * sample to the next, so every note has its own and must be calculated in order.
 */
#include "cook/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

namespace dravelund::cook {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// 19845 Hz, a little below half the sample rate, where the tangent in Filter would run off to
// infinity.
constexpr double HighestFrequency = 0.45 * SampleRate;

double Ratio(double semitones) {
    return std::exp2(semitones / 12);
}

// The two of the evenly spread values that `progress` lies between, and how far along it is.
std::tuple<double, double, double> Between(const std::vector<double>& values, double progress) {
    // Takes a progress from 0 to 1 and at least one value. With three values, 0.75 gives position
    // 1.5: halfway between the second and the third. A single value is both ends at once.
    const double position = progress * (values.size() - 1);
    const size_t index = static_cast<size_t>(position);
    return {values[index], values[std::min(index + 1, values.size() - 1)], position - index};
}

// Frequencies glide by equal intervals, as the ear hears them.
double Sweep(const std::vector<double>& frequencies, double progress, double ratio) {
    // Halfway from 100 to 400 Hz is 200, not 250. The ratio is applied before the cap, so
    // transposing cannot pass it.
    const auto [from, to, share] = Between(frequencies, progress);
    return std::min(from * std::pow(to / from, share) * ratio, HighestFrequency);
}

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        double Low, Band, High;
    };

    Bands Step(double input, double frequency, double resonance) {
        const double g = std::tan(Turn / 2 * frequency / SampleRate), damping = 1 / resonance;
        // The band output depends on the low output of the same sample, which depends on it in
        // turn. The division solves the two together, without a sample's delay in the loop.
        const double band = (_band + g * (input - _low)) / (1 + g * (g + damping));
        const double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band, input - damping * band - low};
    }

private:
    double _band = 0, _low = 0;
};

class Oscillator {
public:
    explicit Oscillator(unsigned seed) : _random(seed) {}

    double Step(const Layer& layer, double frequency, double fmDepth) {
        const double step = frequency / SampleRate;
        // Adding up the cycles keeps the wave unbroken when the frequency changes. Frequency times
        // time would make it jump.
        _cycles += step;
        const double cycles = _cycles + fmDepth * std::sin(Turn * _cycles * layer.Fm[0]) / Turn;
        switch (layer.Shape) {
        case Wave::Sine: return std::sin(Turn * cycles);
        case Wave::Triangle: return std::asin(std::sin(Turn * cycles)) * 4 / Turn;
        case Wave::Saw: return Saw(cycles, step);
        // Two saws half a cycle apart leave -1 for the first half of the cycle and 1 for the
        // second.
        case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
        case Wave::Noise: return Noise();
        case Wave::Rumble: return _memory = 0.985 * _memory + 0.15 * Noise();
        // The pitch sets how often it crackles: at 441 Hz a step is 0.01, so about one sample in a
        // hundred starts a new click, and the others let the last one die away.
        case Wave::Crackle: return _memory = std::abs(Noise()) < step ? 3 * Noise() : 0.8 * _memory;
        }
        return 0;
    }

private:
    // The jump is rounded off over two samples, against aliasing.
    static double Saw(double cycles, double step) {
        const double phase = cycles - std::floor(cycles);
        const double after = std::max(1 - phase / step, 0.0), before = std::max(1 - (1 - phase) / step, 0.0);
        return 2 * phase - 1 + after * after - before * before;
    }

    // Scaled by hand because the standard fixes the numbers of mt19937, but not those of its
    // distributions.
    double Noise() { return 2.0 * _random() / std::mt19937::max() - 1; }

    std::mt19937 _random;
    double _cycles = 0, _memory = 0;
};

double Loudness(const Layer& layer, double time) {
    constexpr double Release = 0.002;
    // The lowest of full level, the attack's rise and a 2 ms release. The tiny terms make an
    // attack of 0 start at full level instead of dividing 0 by 0.
    const double edges = std::min({1.0, (time + 1e-9) / (layer.Attack + 1e-9), (layer.Length - time) / Release});
    // Swings between 1 and 1 less the depth, which is capped so that the level never turns
    // negative.
    const double tremolo = 1 - std::min(layer.Tremolo[1], 1.0) * (1 - std::cos(Turn * layer.Tremolo[0] * time)) / 2;
    if (!layer.Envelope.empty()) {
        const auto [from, to, share] = Between(layer.Envelope, time / layer.Length);
        return edges * tremolo * std::lerp(from, to, share);
    }
    // Falls from 1 after the attack to 0 at the end. Halfway, a decay of 2 leaves 0.25 and a decay
    // of 0 still 1. An attack as long as the layer never reaches the division.
    const double left = time > layer.Attack ? (layer.Length - time) / (layer.Length - layer.Attack) : 1;
    return edges * tremolo * std::pow(left, layer.Decay);
}

void AddNote(const Layer& layer, double start, double ratio, unsigned seed, Samples& mix) {
    const size_t first = SampleCount(start), count = SampleCount(layer.Length);
    // Only ever grows the mix, as an earlier note may end later than this one.
    mix.resize(std::max(mix.size(), first + count));
    Oscillator oscillator(seed);
    Filter low, band, high;
    const double gain = Gain(layer.Decibels);
    for (size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / SampleRate, progress = time / layer.Length;
        const double loudness = Loudness(layer, time);
        const double vibrato = Ratio(layer.Vibrato[1] * std::sin(Turn * layer.Vibrato[0] * time));
        // Vibrato bends only the pitch, while the filters below follow the note's own ratio. The
        // modulation depth follows the loudness, so a note loses its overtones as it fades.
        double value = oscillator.Step(layer, Sweep(layer.Pitch, progress, ratio * vibrato), layer.Fm[1] * loudness);
        // Comes before the filters, so that they also shape the overtones it adds, and before the
        // loudness, so that a fading note stays equally distorted.
        if (layer.Drive > 0) value = std::tanh(value * (1 + layer.Drive));
        if (!layer.Lowpass.empty()) value = low.Step(value, Sweep(layer.Lowpass, progress, ratio), layer.Resonance).Low;
        if (!layer.Bandpass.empty())
            value = band.Step(value, Sweep(layer.Bandpass, progress, ratio), layer.Resonance).Band;
        if (!layer.Highpass.empty())
            value = high.Step(value, Sweep(layer.Highpass, progress, ratio), layer.Resonance).High;
        mix[first + index] += static_cast<float>(value * loudness * gain);
    }
}

} // namespace

Samples Synthesise(const Recipe& recipe) {
    Samples mix;
    unsigned seed = 0;
    // Notes 0, 4 and 7 of a layer at 0.5 with `Every` 0.1 start at 0.5, 0.6 and 0.7; with 0 they
    // form a chord. Each note gets its own seed, or layers of noise would be copies of each other.
    // A layer put in between changes the seeds after it.
    for (const Layer& layer : recipe.Layers)
        for (size_t note = 0; note < layer.Notes.size(); ++note)
            AddNote(layer, layer.At + note * layer.Every, Ratio(recipe.Transpose + layer.Notes[note]), ++seed, mix);
    return mix;
}

} // namespace dravelund::cook

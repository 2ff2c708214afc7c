/*
 * Sets the length, loudness and peaks of whole buffers of samples. Level applies one gain
 * throughout, while Limit varies its gain from sample to sample. A caller that lets Level go above
 * the final ceiling has to call Limit afterwards.
 */
#include "cook/audio/samples.h"

#include "cook/errors.h"

#include <algorithm>
#include <cmath>

namespace dravelund::cook {

size_t SampleCount(double seconds) {
    return std::lround(seconds * SampleRate);
}

double Gain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

void FoldIntoLoop(Samples& samples, size_t length) {
    // The remainder wraps a tail that is longer than the loop: with a length of 4, samples 4 and 8
    // are both added to sample 0. The length must not be 0 here.
    for (size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

void Level(Samples& samples, size_t window, double decibels, double highestPeak) {
    double energy = 0, loudest = 0, peak = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += double{samples[index]} * samples[index];
        // Keeps a running sum of squares over the last `window` samples. A buffer shorter than
        // that counts as if the rest were silence.
        if (index >= window) energy -= double{samples[index - window]} * samples[index - window];
        loudest = std::max(loudest, energy);
        peak = std::max<double>(peak, std::abs(samples[index]));
    }
    if (peak < 1e-5) Fail("it is silent");
    // The smaller gain wins: for 0 dB under a peak of -1.5 dBFS, an RMS of 0.1 allows 10, but a
    // peak of 0.5 only 0.84 / 0.5 = 1.68.
    const double gain = std::min(Gain(decibels) / std::sqrt(loudest / window), Gain(highestPeak) / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void Limit(Samples& samples, double ceiling, size_t attack, size_t release) {
    // Without samples, the size less one would wrap round to a huge index below.
    if (samples.empty()) return;
    const double highest = Gain(ceiling);
    std::vector<double> gains(samples.size());
    // A sample of 0 divides to infinity, and so gets a gain of 1.
    std::ranges::transform(samples, gains.begin(),
                           [&](float sample) { return std::min(1.0, highest / std::abs(sample)); });
    // Backwards, so that the gain is already down when a peak comes; then forwards, so that it recovers gently.
    const double fall = 1.0 / static_cast<double>(std::max<size_t>(attack, 1));
    for (size_t index = gains.size() - 1; index-- > 0;)
        gains[index] = std::min(gains[index], gains[index + 1] + fall);
    const double rise = 1.0 / static_cast<double>(std::max<size_t>(release, 1));
    // Each step covers an equal share of the way still left to 1. Like the pass before, this one
    // can only lower a gain, so the ceiling holds.
    for (size_t index = 1; index < gains.size(); ++index)
        gains[index] = std::min(gains[index], gains[index - 1] + (1 - gains[index - 1]) * rise);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] *= static_cast<float>(gains[index]);
}

} // namespace dravelund::cook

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
    for (size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

void Level(Samples& samples, size_t window, double decibels) {
    constexpr double HighestPeak = -1.5;
    double energy = 0, loudest = 0, peak = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += double{samples[index]} * samples[index];
        if (index >= window) energy -= double{samples[index - window]} * samples[index - window];
        loudest = std::max(loudest, energy);
        peak = std::max<double>(peak, std::abs(samples[index]));
    }
    if (peak < 1e-5) Fail("it is silent");
    const double gain = std::min(Gain(decibels) / std::sqrt(loudest / window), Gain(HighestPeak) / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

} // namespace dravelund::cook

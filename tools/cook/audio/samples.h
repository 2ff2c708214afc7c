#pragma once

#include <cstddef>
#include <vector>

namespace dravelund::cook {

constexpr int SampleRate = 44100;
// No cooked sample is louder, in dBFS.
constexpr double HighestPeak = -1.5;

// Full scale is 1. Stereo is interleaved.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);
double Gain(double decibels);

// Makes the samples `length` long, adding what rings on after that to the start, so that they loop without a break.
void FoldIntoLoop(Samples& samples, size_t length);

// Scales the samples so that their loudest `window` has that RMS level, or less if a peak would pass `highestPeak`
// dBFS. Throws when they are silent.
void Level(Samples& samples, size_t window, double decibels, double highestPeak = HighestPeak);

// Brings every peak above `ceiling` dBFS down to it. The gain falls steadily over the `attack` samples before a peak
// and comes back over about `release` samples after it, so that the peak is rounded off without a click.
void Limit(Samples& samples, double ceiling, size_t attack, size_t release);

} // namespace dravelund::cook

#pragma once

#include <cstddef>
#include <vector>

namespace dravelund::cook {

constexpr int SampleRate = 44100;

// Full scale is 1. Stereo is interleaved.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);
double Gain(double decibels);

// Makes the samples `length` long, adding what rings on after that to the start, so that they loop without a break.
void FoldIntoLoop(Samples& samples, size_t length);

// Scales the samples so that their loudest `window` has that RMS level, or less if a peak would come near clipping.
// Throws when they are silent.
void Level(Samples& samples, size_t window, double decibels);

} // namespace dravelund::cook

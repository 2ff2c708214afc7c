#pragma once

#include <cstdint>

// The machine's own clocks. The game reads time through engine/base/time.h, which tests can replace.
namespace dravelund::platform {

// Seconds from an arbitrary moment; never goes back.
double SteadySeconds();
void SleepFor(double seconds);

// The calendar, in 100 ns from the start of 1970.
std::int64_t UnixTicks();
// Local time minus UTC, now.
int UtcOffsetSeconds();

std::uint64_t Entropy();

} // namespace dravelund::platform

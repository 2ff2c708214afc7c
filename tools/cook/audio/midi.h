#pragma once

#include <string>

// The little that the cook needs to know of standard MIDI files.
namespace dravelund::cook {

// Seconds up to the end of the bar in which the last note ends.
double PlayingTime(const std::string& midi);

// The same file with some silent beats after its end, in which the last notes can ring out.
std::string WithRest(std::string midi, int beats);

} // namespace dravelund::cook

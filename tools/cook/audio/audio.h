#pragma once

#include "cook/kitchen.h"

namespace dravelund::cook {

// Writes audio.index, the sounds and the music. Returns its files, relative to the cooked folder.
std::vector<Path> CookAudio(const Kitchen& kitchen);

} // namespace dravelund::cook

#pragma once

#include "cook/kitchen.h"

namespace dravelund::cook {

// Writes art.index and the atlas pages. Returns its files, relative to the cooked folder.
std::vector<Path> CookArt(const Kitchen& kitchen);

} // namespace dravelund::cook

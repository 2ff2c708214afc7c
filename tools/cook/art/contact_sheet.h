#pragma once

#include "cook/kitchen.h"

namespace dravelund::cook {

// Writes a PNG of every drawing whose address starts with `prefix`, labelled, on the colour of the ground.
void WriteContactSheet(const Kitchen& kitchen, std::string prefix, double zoom, const Path& picture);

} // namespace dravelund::cook

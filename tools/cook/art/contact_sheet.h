#pragma once

#include "cook/kitchen.h"

namespace dravelund::cook {

// Writes a PNG of every drawing whose address starts with `prefix`, labelled, on the colour of the ground.
void WriteContactSheet(const Kitchen& kitchen, std::string prefix, double zoom, const Path& picture);

// Writes a square PNG of one drawing's still, as large as fits `size` pixels, on nothing: an application's icon.
void WritePicture(const Kitchen& kitchen, const std::string& address, int size, const Path& picture);

} // namespace dravelund::cook

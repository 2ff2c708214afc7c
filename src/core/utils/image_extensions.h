#pragma once

#include "engine/ui/image.h"

namespace dravelund {
inline namespace ImageExtensions {

// Keeps the image's red, green and blue.
inline void SetAlpha(Image& image, float a) {
    image.SetAlpha(a);
}

} // namespace ImageExtensions
} // namespace dravelund

/*
 * Reads the screen's current orientation and tells landscape from the rest: any value but the two
 * landscape ones gives false.
 */
#pragma once

#include "engine/render/screen.h"

namespace dravelund {
inline namespace ScreenOrientationExtensions {

inline ScreenOrientation GetScreenOrientation() {
    return Screen::Orientation();
}

constexpr bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

} // namespace ScreenOrientationExtensions
} // namespace dravelund

/*
 * Measures the safe area from each screen edge, with y counted upwards: on a height of 2400, a
 * safe area from 60 to 2300 gives Bottom 60 and Top 100.
 */
#include "commerce/monetisation/sdk/core/screen_utility.h"

#include "engine/render/screen.h"

#include <cmath>

namespace dravelund::TollwickSDK {

Insets ScreenUtility::GetScreenInsets() const {
    const Rect safe = Screen::SafeArea();
    const Vec2i size = Screen::Size();
    const auto pixels = [](float value) { return static_cast<int>(std::lround(value)); };
    return {.Top = size.y - pixels(safe.Max().y),
            .Right = size.x - pixels(safe.Max().x),
            .Bottom = pixels(safe.Y),
            .Left = pixels(safe.X)};
}

} // namespace dravelund::TollwickSDK

#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace dravelund {

// The playing field: a rectangle that follows the hero and turns with the screen. The quadrants and the heat maps lie
// over it.
class WorldSpace {
public:
    static constexpr float CELL_SIZE = 21; // the short side
    static constexpr float MULT = 1.77f;   // the long side over the short one

    static const Rect& WorldRect();
    static Event<>& WorldRescaledEvent();

    // Raises no event.
    static void SetWorldCenter(Vec2 center);

    // Both keep the centre.
    static void RescaleHorizontal();
    static void RescaleVertical();
};

// Moved back beside the view when it leaves the world space.
struct RelocateOnExitWorldSpaceTag {};

struct DestroyOnExitWorldSpaceTag {};

} // namespace dravelund

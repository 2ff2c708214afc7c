#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"

#include <functional>
#include <vector>

namespace dravelund {

// The parts of the screen that the run's interface keeps for itself, in pixels from the lower left. The HUD provides
// them; what the kit lays over the field, such as the arrow to the exit, keeps out of them.
class ScreenCover {
public:
    using Provider = std::function<std::vector<Rect>()>;

    // Until the owner ends, or another provides.
    static void Provide(const Owner* owner, Provider provider);
    // As the interface lies now; none while nothing provides.
    static std::vector<Rect> Rects();
    static bool Covers(const Rect& rect);
};

} // namespace dravelund

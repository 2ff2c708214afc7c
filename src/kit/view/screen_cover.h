#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"

#include <functional>
#include <vector>

namespace dravelund {

// The parts of the screen that the run's interface keeps for itself, in pixels from the lower left. The HUD provides
// them; what the kit lays over the field, such as the arrow to the exit, keeps out of them. The sticks are apart: what
// stands still over the field, a toast or a boss's bar, keeps clear of them too, while an arrow may pass over one.
class ScreenCover {
public:
    using Provider = std::function<std::vector<Rect>()>;

    // Until the owner ends, or another provides; the sticks' as well.
    static void Provide(const Owner* owner, Provider panels, Provider sticks = {});
    // As the interface lies this frame, worked out at the first asking, since several ask every frame; none while
    // nothing provides.
    static const std::vector<Rect>& Rects();
    static const std::vector<Rect>& Sticks();
    static bool Covers(const Rect& rect);
};

} // namespace dravelund

/*
 * Holds one pair of providers per application and answers with the rectangles they gave, keeping
 * each answer until the frame or the screen size changes. Provide replaces the pair, and both
 * lists are read through the free Now, which checks the owner's lifetime before it reaches the
 * cache.
 */
#include "kit/view/screen_cover.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <optional>

namespace dravelund {
namespace {

// What one provider gave, and in which frame and at which size of the screen.
struct Kept {
    ScreenCover::Provider Give;
    std::optional<std::pair<int, Vec2i>> When;
    std::vector<Rect> Rects;

    const std::vector<Rect>& Now() {
        const std::pair now(Time::FrameCount(), Screen::Size());
        // An empty When differs from every pair, so the first asking calls the provider. Asked
        // three times in frame 100 at one size, the provider runs once.
        if (When != now) {
            Rects = Give();
            When = now;
        }
        return Rects;
    }
};

struct Provided {
    Lifetime Life;
    Kept Panels, Sticks;
};

// Falls back to the shared empty list when the owner has ended or the provider is an empty
// function, as the default for the sticks is. An ended owner's function is therefore not called.
const std::vector<Rect>& Now(Kept Provided::* kept) {
    static const std::vector<Rect> none;
    Provided& provided = PerApplication<Provided>();
    return provided.Life && (provided.*kept).Give ? (provided.*kept).Now() : none;
}

} // namespace

void ScreenCover::Provide(const Owner* owner, Provider panels, Provider sticks) {
    // The fresh Kept values drop the old answers too, so a new provider is asked even within the
    // same frame. The owner must not be null.
    PerApplication<Provided>() = {owner->GetLifetime(), {std::move(panels)}, {std::move(sticks)}};
}

const std::vector<Rect>& ScreenCover::Rects() {
    return Now(&Provided::Panels);
}

const std::vector<Rect>& ScreenCover::Sticks() {
    return Now(&Provided::Sticks);
}

// Tests the panels; the sticks do not count.
bool ScreenCover::Covers(const Rect& rect) {
    return std::ranges::any_of(Rects(), [&rect](const Rect& part) { return part.Overlaps(rect); });
}

} // namespace dravelund

#include "kit/view/screen_cover.h"

#include "engine/base/per_application.h"

#include <algorithm>

namespace dravelund {
namespace {

struct Provided {
    Lifetime Life;
    ScreenCover::Provider Rects, Sticks;
};

} // namespace

void ScreenCover::Provide(const Owner* owner, Provider panels, Provider sticks) {
    PerApplication<Provided>() = {owner->GetLifetime(), std::move(panels), std::move(sticks)};
}

std::vector<Rect> ScreenCover::Rects() {
    const Provided& provided = PerApplication<Provided>();
    return provided.Life && provided.Rects ? provided.Rects() : std::vector<Rect>{};
}

std::vector<Rect> ScreenCover::Sticks() {
    const Provided& provided = PerApplication<Provided>();
    return provided.Life && provided.Sticks ? provided.Sticks() : std::vector<Rect>{};
}

bool ScreenCover::Covers(const Rect& rect) {
    const std::vector<Rect> cover = Rects();
    return std::ranges::any_of(cover, [&rect](const Rect& part) { return part.Overlaps(rect); });
}

} // namespace dravelund

/*
 * Turns a look into a quad to draw, and gathered corners into a rectangle.
 */
#include "engine/particles/particle.h"

namespace dravelund::engine {

Quad ParticleLook::ToQuad() const {
    const auto [corner, right, up] = Frame();
    if (!Image) return {corner, right, up};
    return {corner, right, up, static_cast<float>(Image->Shape().Page), Image->Uv()};
}

std::optional<Rect> LookBounds::ToRect() const {
    // Until something is added, Min is greater than Max.
    if (IsEmpty) return std::nullopt;
    return Rect::Between(Min, Max);
}

} // namespace dravelund::engine

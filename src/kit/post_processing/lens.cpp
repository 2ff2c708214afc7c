#include "kit/post_processing/lens.h"

#include "engine/render/material.h"

#include <cmath>

namespace dravelund {
namespace {

// The bend moves no point by more than a few hundredths of the screen, so a few steps of the difference find its
// inverse to far under a pixel.
constexpr int InverseSteps = 6;

} // namespace

Lens::Lens(const Material* drain, const Material* bulge, float time)
    : _lean(bulge ? bulge->GetFloat("_Power") * 0.12f *
                        (Vec2(bulge->GetFloat("_Vertical"), bulge->GetFloat("_Horizontal")) * 0.5f + 0.5f)
                  : Vec2()),
      _pull(drain ? drain->GetFloat("_Pull") : 0),
      _turn(drain ? 2 * drain->GetFloat("_Twist") * std::sin(time * 0.25f) : 0) {}

// As the shaders work it, the drain's short series for the turn's sine and cosine included.
Vec2 Lens::Read(Vec2 drawn) const {
    Vec2 fromMiddle = drawn - 0.5f;
    fromMiddle *= 1.0f - _lean * glm::dot(fromMiddle, fromMiddle);
    const float reach = glm::dot(fromMiddle, fromMiddle);
    const float angle = _turn * reach, angle2 = angle * angle;
    const float c = 1 - angle2 * (0.5f - angle2 / 24), s = angle * (1 - angle2 / 6);
    fromMiddle *= 1 - 2 * _pull * reach;
    return 0.5f + Vec2(c * fromMiddle.x + s * fromMiddle.y, -s * fromMiddle.x + c * fromMiddle.y);
}

Vec2 Lens::Drawn(Vec2 read) const {
    Vec2 drawn = read;
    for (int step = 0; step < InverseSteps; ++step)
        drawn += read - Read(drawn);
    return drawn;
}

} // namespace dravelund

#pragma once

#include "engine/base/math.h"

namespace dravelund {

namespace engine {
class Material;
} // namespace engine

// The run's two bends of the picture as their materials stand at a moment, the drain (shaders/pull_twist.glsl) and
// after it the walk's bulge (shaders/lens.glsl): each pixel of the screen shows the world's picture from a little
// nearer the middle, so what lies near the edges is drawn further out, and turned a little about the middle. What must
// keep clear of the interface or the screen's edges is judged where it is drawn.
class Lens {
public:
    // A pass that is not shown is left out.
    Lens(const Material* drain, const Material* bulge, float time);

    // Both in shares of the screen from its lower left: where the pixel at `drawn` reads the world's picture, and
    // where a point of that picture is drawn.
    Vec2 Read(Vec2 drawn) const;
    Vec2 Drawn(Vec2 read) const;

private:
    Vec2 _lean;
    float _pull, _turn;
};

} // namespace dravelund

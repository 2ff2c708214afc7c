#pragma once

#include "engine/base/color.h"

namespace dravelund::engine {

class Camera;
class DrawList;

// Thin lines in the world, drawn over all of it, for looking at colliders and paths.
class DebugLines {
public:
    // Shown in this frame, and for `seconds` after it.
    static void Draw(Vec3 from, Vec3 to, Color color = Color::White, float seconds = 0);

    // For the renderer: `list` is in the camera's pixels.
    static void AddTo(DrawList& list, const Camera& camera);
    static void DropExpired();
};

} // namespace dravelund::engine

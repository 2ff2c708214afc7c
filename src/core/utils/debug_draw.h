#pragma once

#include "engine/base/color.h"

// Shapes made of debug lines. Each shows in this frame and for `duration` seconds after it.
namespace dravelund {
namespace DebugDrawExtensions {

// These two lie at depth 0.
void DrawCross(Vec2 position, float size, Color color, float duration = 0);
void DrawRect(const Rect& rect, Color color, float duration = 0);

void DrawCircle(Vec3 position, float radius, Color color, float duration = 0);

} // namespace DebugDrawExtensions

namespace OrsikDebugDrawExtensions {

void DrawRect(Vec2 rightTop, Vec2 leftDown, Color color = Color::Clear, float duration = 0);

} // namespace OrsikDebugDrawExtensions
} // namespace dravelund

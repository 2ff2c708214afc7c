#pragma once

#include "engine/base/math.h"

#include <cmath>
#include <limits>

// Maths in the plane that movement, projectiles, enemies and the camera share. Angles are radians unless said
// otherwise.
namespace dravelund {
inline namespace MathExtensions {

// (x, y, y), so that what stands higher on the field is drawn further back. Not-a-number becomes 0.
inline Vec3 ToVector3(Vec2 position) {
    const float y = std::isnan(position.y) ? 0 : position.y;
    return {std::isnan(position.x) ? 0 : position.x, y, y};
}
inline Vec2 ToFloat2(Vec3 vector) {
    return vector;
}
// The unit vector along any vector longer than the least normal float, else zero: unlike Normalized, it keeps the way
// of the shortest offsets.
inline Vec2 UnitOrZero(Vec2 vector) {
    const float squared = SqrLength(vector);
    return squared > std::numeric_limits<float>::min() ? vector / std::sqrt(squared) : Vec2();
}
// Toward zero.
inline Vec2i ToInt2(Vec2 vector) {
    return {ToInt(vector.x), ToInt(vector.y)};
}

// Unsigned, and 0 when either vector is zero.
float GetRadAngle(Vec2 a, Vec2 b);
// The same in degrees.
float GetAngle(Vec2 a, Vec2 b);

// Counter-clockwise.
Vec2 RotateVector(Vec2 vector, float angleRad);
Vec2 RotatePointAround(Vec2 point, Vec2 center, float angleRad);

// Counter-clockwise from straight down, between -pi and pi. Not-a-number for a zero vector.
float DirectionToAngle(Vec2 direction);
// Always turns by the whole of `maxDelta`, the shorter way, and so swings about the target once it is there.
float RadAngleTowards(float angle, float targetAngle, float maxDelta);

// Within `range` along each axis.
Vec2 RandomOffset(Vec2 position, float range);
// Between the two ranges along each axis, to either side.
Vec2 RandomOffset(Vec2 position, float minRange, float maxRange);
// Each axis between the two ranges, to either side: x is drawn first, and each axis draws its length before its side.
Vec2 RandomSignedOffset(float minRange, float maxRange);
// 1 or -1.
int RandomSign();

// Stops at the target. A negative step moves away from it.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta);

// 0 at `start` and 1 at `target`, not clamped: past either end it runs on, and equal ends give no number.
inline float GetProgress(float start, float target, float value) {
    return (value - start) / (target - start);
}

// The point clamped into the rectangle.
Vec2 GetClosestPointBorder(const Rect& rect, Vec2 point);

// Halves go to the even neighbour.
float RoundToDecimal(float value, int decimals);

// Both ends included; empty when the start lies past the end.
struct IndexRange {
    int StartIndex = 0, EndIndex = -1;
    bool operator==(const IndexRange&) const = default;
};

// Part `offset % parts` of a list, for spreading work over frames. A list shorter than `parts` is not split.
IndexRange SplitInParts(int totalCount, int parts, int offset);

} // namespace MathExtensions
} // namespace dravelund

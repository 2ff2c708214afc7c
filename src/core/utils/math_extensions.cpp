/*
 * Helpers for 2D angles, random offsets, steps towards a target, rounding and list splitting. They
 * keep no state of their own, though the random ones draw from Random. Angles are in radians
 * except for what GetAngle returns.
 */
#include "core/utils/math_extensions.h"

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace dravelund {
inline namespace MathExtensions {

float GetRadAngle(Vec2 a, Vec2 b) {
    const float cosine = glm::dot(a, b) / (Length(a) * Length(b));
    // A vector of length 0 makes the cosine NaN, which counts as no angle. The clamp is for
    // rounding, which can push the cosine of parallel vectors past 1, where acos gives NaN. The
    // result has no sign.
    return std::isnan(cosine) ? 0 : std::acos(Clamp(cosine, -1, 1));
}

float GetAngle(Vec2 a, Vec2 b) {
    return GetRadAngle(a, b) * Rad2Deg;
}

// Counterclockwise with y up: (1, 0) turned by Pi / 2 becomes (0, 1).
Vec2 RotateVector(Vec2 vector, float angleRad) {
    const auto sin = static_cast<float>(std::sin(double{angleRad}));
    const auto cos = static_cast<float>(std::cos(double{angleRad}));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Vec2 RotatePointAround(Vec2 point, Vec2 center, float angleRad) {
    return center + RotateVector(point - center, angleRad);
}

float DirectionToAngle(Vec2 direction) {
    const Vec2 unit = direction / Length(direction);
    // Angle 0 points down, along (0, -1), and (1, 0) gives Pi / 2.
    return std::atan2(unit.x, -unit.y);
}

float RadAngleTowards(float angle, float targetAngle, float maxDelta) {
    constexpr float turn = 2 * Pi;
    const auto positive = [](float radians) { return radians > 0 ? radians : radians + turn; };
    const float from = positive(angle);
    float difference = Repeat(positive(targetAngle) - from, turn);
    // More than half a turn is shorter the other way: from 0.1 to 6.2 the difference of 6.1
    // becomes about -0.18, so the angle falls.
    if (difference > Pi) difference -= turn;
    const float turned = from + (difference >= 0 ? maxDelta : -maxDelta);
    return turned > Pi ? turned - turn : turned;
}

Vec2 RandomOffset(Vec2 position, float range) {
    position.x += Random::Range(-range, range);
    position.y += Random::Range(-range, range);
    return position;
}

// Each axis moves by its own distance to a random side, so with a positive minRange neither
// coordinate stays near the old one.
Vec2 RandomOffset(Vec2 position, float minRange, float maxRange) {
    for (float* axis : {&position.x, &position.y}) {
        const float distance = Random::Range(minRange, maxRange);
        *axis += distance * static_cast<float>(RandomSign());
    }
    return position;
}

Vec2 RandomSignedOffset(float minRange, float maxRange) {
    Vec2 offset;
    for (float* axis : {&offset.x, &offset.y}) {
        const float length = Random::Range(minRange, maxRange);
        *axis = Random::Range(-1.f, 1.f) >= 0 ? length : -length;
    }
    return offset;
}

int RandomSign() {
    return Random::Value() > 0.5f ? 1 : -1;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
    const Vec2 way = target - current;
    const float sqrDistance = SqrLength(way);
    // Without this test a distance of 0 would divide by 0; now the step is zero and current is
    // returned.
    const Vec2 direction = sqrDistance > std::numeric_limits<float>::min() ? way / std::sqrt(sqrDistance) : Vec2();
    const Vec2 step = direction * maxDistanceDelta;
    // A step longer than the way lands on the target: 3 away with a step of 5 does not overshoot.
    return sqrDistance < SqrLength(step) ? target : current + step;
}

Vec2 GetClosestPointBorder(const Rect& rect, Vec2 point) {
    const Vec2 min = rect.Center() - rect.Size() / 2.f;
    const Vec2 max = rect.Center() + rect.Size() / 2.f;
    // Each axis is clamped on its own, so a point inside the rect comes back as it is.
    return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y)};
}

float RoundToDecimal(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode halves go to the even neighbour: 2.5 with 0 decimals gives 2.
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

IndexRange SplitInParts(int totalCount, int parts, int offset) {
    if (parts < 1) throw Error("Cannot split a list in {0} parts", parts);
    // Too few elements to share out: every offset gets the whole list, and an empty list gives {0,
    // -1}.
    if (totalCount < parts) return {0, totalCount - 1};
    // Rounded up, with both ends of a part included: 10 elements in 3 parts have size 4 and give 0
    // to 3, 4 to 7 and 8 to 9. An offset of 3 wraps to the first part again.
    const int size = (totalCount + parts - 1) / parts;
    const int start = offset % parts * size;
    return {start, std::min(start + size, totalCount) - 1};
}

} // namespace MathExtensions
} // namespace dravelund

#pragma once

#include "engine/base/namespaces.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace dravelund::engine {

// All of these start as zero, the rotation and the matrix as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Deg2Rad = 0.017453292f;
constexpr float Rad2Deg = 57.29578f;

// The one way from a float to an integer: toward zero, stopping at the ends of the range, and 0 for not-a-number.
template <std::integral Int = int, std::floating_point Float>
constexpr Int ToInt(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value > static_cast<Float>(Limits::min())) return static_cast<Int>(value);
    return value < 0 ? Limits::min() : 0;
}

inline int FloorToInt(std::floating_point auto value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(std::floating_point auto value) {
    return ToInt(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(std::floating_point auto value) {
    return ToInt(std::nearbyint(value));
}

// Unlike std::clamp it accepts low > high, and then tests low first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The value wrapped into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

inline float SqrLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}
inline float Length(Vec2 vector) {
    return std::sqrt(SqrLength(vector));
}
// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec2();
}

// Counter-clockwise about the z axis.
inline Quat RotationZ(float radians) {
    return {std::cos(radians / 2), 0, 0, std::sin(radians / 2)};
}

// X and Y are the lower-left corner.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    // The left and bottom edges are inside, the other two are not.
    bool Contains(Vec2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    bool Overlaps(const Rect& other) const {
        return other.X + other.Width > X && other.X < X + Width && other.Y + other.Height > Y && other.Y < Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace dravelund::engine

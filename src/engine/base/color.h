/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and clamps nothing.
 */
#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravelund::engine {

// Not premultiplied. Channels run from 0 to 1, and beyond 1 to brighten.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static const Color White, Black, Clear;

    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBB"
    std::string ToString() const;

    // Leaves the other channels alone, as they do not carry alpha.
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vec4 ToVec4() const { return {R, G, B, A}; }

    constexpr Color operator+(Color c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    // Alpha takes part too: White - Black has alpha 0.
    constexpr Color operator-(Color c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

// Defined out here because Color is still incomplete inside its own body, where a constexpr member
// of its own type cannot be made.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace dravelund::engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dravelund {

// Stops at the ends of the range: a saved number can be anything.
constexpr int ClampedSum(std::int64_t a, std::int64_t b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace dravelund

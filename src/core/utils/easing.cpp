/*
 * Pure functions of progress that hold no state; EaseOutCubic is built on EaseInCubic, so changing
 * the latter changes both.
 */
#include "core/utils/easing.h"

#include "engine/base/math.h"

namespace dravelund::EasingFunctions {

float DefaultEasing(float value) {
    // At 1 the exponential alone would reach only about 0.999.
    return value >= 1 ? 1 : static_cast<float>(1 - std::exp2(-10.0 * value));
}

float InOutQuint(float x) {
    return x < 0.5f ? 16 * x * x * x * x * x : static_cast<float>(1 - std::pow(2 - 2.0 * x, 5) / 2);
}

float EaseOutElastic(float x) {
    // The formula would end at about 1.0005 for 1.
    if (x == 0 || x == 1) return x;
    constexpr float thirdOfATurn = 2 * Pi / 3;
    return static_cast<float>(std::exp2(-10.0 * x) * std::sin((10.0 * x - 0.75) * thirdOfATurn) + 1);
}

float EaseOutCubic(float x) {
    return 1 - EaseInCubic(1 - x);
}

float EaseInCubic(float x) {
    return x * x * x;
}

} // namespace dravelund::EasingFunctions

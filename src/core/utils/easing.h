#pragma once

#include "engine/base/namespaces.h"

// Curves that shape a tween's progress. They take 0 to 0 and 1 to 1, and do not clamp.
namespace dravelund::EasingFunctions {

// An exponential ease-out, which stays at 1 from there on.
float DefaultEasing(float value);
float InOutQuint(float x);
// Overshoots, and swings about 1.
float EaseOutElastic(float x);
float EaseOutCubic(float x);
float EaseInCubic(float x);

} // namespace dravelund::EasingFunctions

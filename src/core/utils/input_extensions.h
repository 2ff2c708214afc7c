#pragma once

#include "engine/input/input.h"

#include <functional>

// Keys for the debug controls. An empty action does nothing.
namespace dravelund {
inline namespace InputExtensions {

inline void ExecuteOnDown(KeyCode key, const std::function<void()>& action) {
    if (Input::KeyDown(key) && action) action();
}

inline void ExecuteOnHold(KeyCode key, const std::function<void()>& action) {
    if (Input::Key(key) && action) action();
}

inline void ExecuteOnUp(KeyCode key, const std::function<void()>& action) {
    if (Input::KeyUp(key) && action) action();
}

} // namespace InputExtensions
} // namespace dravelund

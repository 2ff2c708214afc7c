#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <variant>

// What a window reports. Positions are in pixels from its lower-left corner.
namespace dravelund::platform {

// Keys are named for their place on a US keyboard, so W, A, S and D lie together on every layout.
// clang-format off
enum class KeyCode : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, Escape, Backspace, Tab, Space, BackQuote, LeftShift, LeftControl,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Count
};
// clang-format on

enum class PointerAction { Press, Move, Release, Cancel };

struct FingerEvent {
    std::int64_t Id = 0;
    PointerAction Action = PointerAction::Move;
    glm::vec2 Position{};
};

// Of the primary button.
struct MouseEvent {
    PointerAction Action = PointerAction::Move;
    glm::vec2 Position{};
};

// In notches; y is positive away from the user.
struct WheelEvent {
    glm::vec2 Delta{};
};

struct KeyEvent {
    KeyCode Key = KeyCode::None;
    bool IsDown = false;
};

struct ResizeEvent {
    glm::ivec2 Size{};
};

struct FocusEvent {
    bool HasFocus = true;
};

struct CloseEvent {};

using WindowEvent = std::variant<FingerEvent, MouseEvent, WheelEvent, KeyEvent, ResizeEvent, FocusEvent, CloseEvent>;

} // namespace dravelund::platform

#pragma once

#include "engine/base/math.h"
#include "platform/window_event.h"

#include <span>
#include <string_view>

namespace dravelund::engine {

using platform::KeyCode;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, or the mouse while its button is down. Every press lasts at least two frames: one as Began,
// at the place of the press, and one as Ended or Canceled.
struct Touch {
    static constexpr std::int64_t MouseId = -1;

    std::int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{};
    // Since the last frame.
    Vec2 Delta{};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// What the player is doing in this frame. Positions are screen pixels, with y up.
class Input {
public:
    // The one way in, for the window and for tests alike. It counts from the next frame.
    static void Inject(const platform::WindowEvent& event);

    // Fingers and the pressed mouse, oldest first.
    static std::span<const Touch> Touches();
    // Whether the latest press was a finger's.
    static bool TouchSupported();

    // The primary button. The oldest finger works it too.
    static bool MouseButton();
    static bool MouseButtonDown();
    static bool MouseButtonUp();
    static Vec2 MousePosition();
    // In notches; y is positive away from the player.
    static Vec2 Wheel();

    static bool Key(KeyCode key);
    static bool KeyDown(KeyCode key);
    static bool KeyUp(KeyCode key);

    // From -1 to 1: what an on-screen joystick has set, and for "Horizontal" and "Vertical" the arrows and WASD too.
    static float Axis(std::string_view name);
    // Holds until it is set again.
    static void SetAxis(std::string_view name, float value);

    // Takes in what was injected. The application does this as each frame begins.
    static void BeginFrame();
};

} // namespace dravelund::engine

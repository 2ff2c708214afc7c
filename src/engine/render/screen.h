#pragma once

#include "engine/base/math.h"

#include <functional>

namespace dravelund::engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The pixels that the game draws on: the whole window, real or virtual, unless it has to be letterboxed.
//
// The window's shape is the orientation. When the game asks for the other one, or allows only that, the window's sides
// are swapped. Where that cannot be done, the screen is letterboxed; a window that the player reshapes afterwards wins
// over the orientation asked for, but not over one that is the only one allowed. A screen that allows no upright
// orientation is drawn turned a quarter to fill an upright window, as a phone held upright shows a game locked wide, so
// that turning the phone to the left stands it the right way up.
class Screen {
public:
    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    // The part that no notch or rounded corner hides.
    static Rect SafeArea();
    // What is hidden at the left, bottom, right and top, in pixels.
    static void SetSafeAreaInsets(Vec4 insets);

    // Portrait or LandscapeLeft.
    static ScreenOrientation Orientation();
    // Turns the screen and locks it. AutoRotation leaves it to the player, among the orientations allowed.
    static void SetOrientation(ScreenOrientation orientation);
    static void AllowAutoRotationToPortrait(bool allow);
    static void AllowAutoRotationToLandscape(bool allow);

    static bool NeverSleeps();
    static void SetNeverSleeps(bool never);

    // The rest is for whoever stands in for the window.
    static Vec2i WindowSize();
    static void SetWindowSize(Vec2i size);
    // Whether the screen is drawn into the window turned a quarter.
    static bool IsTurned();
    // Where the screen's lower-left corner lies in the window, unless it is turned.
    static Vec2i Corner();
    // A point of the window on the screen, and back.
    static Vec2 FromWindow(Vec2 position);
    static Vec2 ToWindow(Vec2 position);
    // `swap` tries to swap the window's sides and says whether it did. Without one the window is virtual and obeys.
    static void SetWindowSwapper(std::function<bool()> swap);
};

} // namespace dravelund::engine

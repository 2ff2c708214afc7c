/*
 * Keeps one state per application and works out the screen's size, corner, turn and point
 * conversions from it on each call, so no derived value can go stale. The orientation setters
 * store what is wanted and then try to swap the window's sides. If that fails, the stored wish
 * still disagrees with the window, and this disagreement is what makes Size letterbox or turn the
 * screen.
 */
#include "engine/render/screen.h"

#include "engine/base/per_application.h"

namespace dravelund::engine {
namespace {

bool IsWide(Vec2i size) {
    return size.x > size.y;
}

struct ScreenState {
    Vec2i Window{720, 1280};
    Vec4 Insets{};
    ScreenOrientation Requested = ScreenOrientation::AutoRotation;
    bool AllowsPortrait = true;
    bool AllowsLandscape = true;
    bool NeverSleeps = false;
    std::function<bool()> SwapWindow;

    // A definite request outranks the permissions. Otherwise they count just when exactly one is
    // granted: with both or neither, no shape is wrong.
    bool WindowHasWrongShape() const {
        using enum ScreenOrientation;
        if (Requested == LandscapeLeft || Requested == LandscapeRight) return !IsWide(Window);
        if (Requested == Portrait || Requested == PortraitUpsideDown) return IsWide(Window);
        return AllowsPortrait != AllowsLandscape && AllowsLandscape != IsWide(Window);
    }

    bool IsTurned() const { return !AllowsPortrait && WindowHasWrongShape() && !IsWide(Window); }

    void TurnWindowIfWrong() {
        if (WindowHasWrongShape() && (!SwapWindow || SwapWindow())) std::swap(Window.x, Window.y);
    }
};

ScreenState& State() {
    return PerApplication<ScreenState>();
}

} // namespace

Vec2i Screen::Size() {
    const Vec2i window = State().Window;
    if (!State().WindowHasWrongShape()) return window;
    if (State().IsTurned()) return {window.y, window.x};
    // The window's own proportions, turned; but never so near a square that the orientation is in doubt.
    const int shortSide = std::min(window.x, window.y);
    // For a wide screen in a 720 by 1280 window, 720 * 720 / 1280 gives 405, so the screen is 720
    // by 405. A window of 1000 by 1000 would give 1000, which is cut to 751. The + 1 keeps the
    // upper limit from falling below the lower one when the short side is 1.
    const int across = std::clamp(shortSide * shortSide / std::max(window.x, window.y), 1, shortSide * 3 / 4 + 1);
    return IsWide(window) ? Vec2i(across, shortSide) : Vec2i(shortSide, across);
}

bool Screen::IsTurned() {
    return State().IsTurned();
}

Vec2i Screen::Corner() {
    return IsTurned() ? Vec2i() : (WindowSize() - Size()) / 2;
}

// Turned, the screen's left end lies along the window's top, and its top down the window's right side.
Vec2 Screen::FromWindow(Vec2 position) {
    if (IsTurned()) return {static_cast<float>(WindowSize().y) - position.y, position.x};
    return position - Vec2(Corner());
}

// The exact inverse of FromWindow, so the two must change together. Turned in a 720 by 1280
// window, the screen's (0, 0) is the window's (0, 1280), its upper left.
Vec2 Screen::ToWindow(Vec2 position) {
    if (IsTurned()) return {position.y, static_cast<float>(WindowSize().y) - position.x};
    return position + Vec2(Corner());
}

Rect Screen::SafeArea() {
    const Vec4 window = State().Insets;
    // The order is left, bottom, right, top. Turned, the window's top becomes the screen's left,
    // so a notch of 80 pixels at the top is an inset of 80 at the left.
    const Vec4 insets = IsTurned() ? Vec4(window.w, window.x, window.y, window.z) : window;
    return Rect::Between({insets.x, insets.y}, Vec2(Size()) - Vec2(insets.z, insets.w));
}

void Screen::SetSafeAreaInsets(Vec4 insets) {
    State().Insets = insets;
}

ScreenOrientation Screen::Orientation() {
    // A turned square window has a square size, which IsWide denies, so the turn is asked about
    // first.
    return IsTurned() || IsWide(Size()) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().Requested = orientation;
    State().TurnWindowIfWrong();
}

void Screen::AllowAutoRotationToPortrait(bool allow) {
    State().AllowsPortrait = allow;
    if (!allow) State().TurnWindowIfWrong();
}

void Screen::AllowAutoRotationToLandscape(bool allow) {
    State().AllowsLandscape = allow;
    if (!allow) State().TurnWindowIfWrong();
}

bool Screen::NeverSleeps() {
    return State().NeverSleeps;
}

void Screen::SetNeverSleeps(bool never) {
    State().NeverSleeps = never;
}

Vec2i Screen::WindowSize() {
    return State().Window;
}

void Screen::SetWindowSize(Vec2i size) {
    ScreenState& state = State();
    // At least 1 each way, since Size divides by the longer side.
    state.Window = glm::max(size, 1);
    // Reshaped the other way by the player, the window is obeyed: a turn asked for before would leave it a band.
    using enum ScreenOrientation;
    if (state.Requested != AutoRotation && state.Requested != Unknown && state.WindowHasWrongShape())
        state.Requested = AutoRotation;
}

void Screen::SetWindowSwapper(std::function<bool()> swap) {
    State().SwapWindow = std::move(swap);
}

} // namespace dravelund::engine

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

    bool WindowHasWrongShape() const {
        using enum ScreenOrientation;
        if (Requested == LandscapeLeft || Requested == LandscapeRight) return !IsWide(Window);
        if (Requested == Portrait || Requested == PortraitUpsideDown) return IsWide(Window);
        return AllowsPortrait != AllowsLandscape && AllowsLandscape != IsWide(Window);
    }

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
    // The window's own proportions, turned; but never so near a square that the orientation is in doubt.
    const int shortSide = std::min(window.x, window.y);
    const int across = std::clamp(shortSide * shortSide / std::max(window.x, window.y), 1, shortSide * 3 / 4 + 1);
    return IsWide(window) ? Vec2i(across, shortSide) : Vec2i(shortSide, across);
}

Rect Screen::SafeArea() {
    const Vec4 insets = State().Insets;
    return Rect::Between({insets.x, insets.y}, Vec2(Size()) - Vec2(insets.z, insets.w));
}

void Screen::SetSafeAreaInsets(Vec4 insets) {
    State().Insets = insets;
}

ScreenOrientation Screen::Orientation() {
    return IsWide(Size()) ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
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
    State().Window = glm::max(size, 1);
}

void Screen::SetWindowSwapper(std::function<bool()> swap) {
    State().SwapWindow = std::move(swap);
}

} // namespace dravelund::engine

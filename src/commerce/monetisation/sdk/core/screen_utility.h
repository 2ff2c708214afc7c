#pragma once

namespace dravelund::TollwickSDK {

// What notches and rounded corners hide at each edge, in pixels.
struct Insets {
    int Top = 0, Right = 0, Bottom = 0, Left = 0;
};

// The screen as the SDK's own windows lay themselves out on it.
class ScreenUtility {
public:
    // The window reports no insets of its own here, so each comes from the engine's safe area.
    Insets GetScreenInsets() const;
    float GetScreenScale() const { return 1; }
};

} // namespace dravelund::TollwickSDK

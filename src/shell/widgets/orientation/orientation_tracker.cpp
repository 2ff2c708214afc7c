#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

void OrientationTracker::Awake() {
    Singleton::Awake();
    UpdateOrientation();
}

// The frame of the start only begins the polling, so the first look is in the frame after it.
void OrientationTracker::Update() {
    if (std::exchange(_polling, true)) UpdateOrientation();
}

void OrientationTracker::UpdateOrientation() {
    using enum engine::ScreenOrientation;
    const auto orientation = Screen::Width() > Screen::Height() ? LandscapeLeft : Portrait;
    if (std::exchange(_screenOrientation, orientation) == orientation) return;
    OrientationChangedEarlyEvent.Raise(orientation);
    OrientationChangedEvent.Raise(orientation);
}

} // namespace dravelund

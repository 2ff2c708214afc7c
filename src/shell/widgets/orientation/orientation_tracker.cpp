#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

void OrientationTracker::Awake() {
    Singleton::Awake();
    UpdateOrientation();
}

void OrientationTracker::Start() {
    StartRoutine(Poll());
    GetObject().DontDestroyOnLoad();
}

Routine OrientationTracker::Poll() {
    for (;;) {
        co_await NextFrame();
        UpdateOrientation();
    }
}

void OrientationTracker::UpdateOrientation() {
    using enum engine::ScreenOrientation;
    const auto orientation = Screen::Width() > Screen::Height() ? LandscapeLeft : Portrait;
    if (std::exchange(_screenOrientation, orientation) == orientation) return;
    OrientationChangedEarlyEvent.Raise(orientation);
    OrientationChangedEvent.Raise(orientation);
}

} // namespace dravelund

/*
 * Turns engine state into SDK events: screen size changes, application focus, and work posted to
 * the main thread.
 */
#include "commerce/monetisation/sdk/core/engine_services.h"

#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/render/screen.h"
#include "engine/routines/main_thread.h"

namespace dravelund::TollwickSDK {

void ScreenOrientationService::Awake() {
    _size = Screen::Size();
}

void ScreenOrientationService::Update() {
    const Vec2i size = Screen::Size();
    if (size == _size) return;
    // Stored before the event, so a listener that calls ScreenSize gets the new size.
    _size = size;
    OnScreenSizeChanged.Raise(size);
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) const {
    engine::MainThread::Post(_lifetime, std::move(action));
}

void AppState::Start(IEngineEventsDispatcher& engineEvents) {
    // One engine event feeds two SDK events, chosen by the focus flag.
    engineEvents.OnApplicationFocusChanged.Subscribe(
        this, [](bool hasFocus) { (hasFocus ? Tollwick::On().OnForeground : Tollwick::On().OnBackground).Raise(); });
}

} // namespace dravelund::TollwickSDK

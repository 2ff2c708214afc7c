#include "commerce/monetisation/sdk/core/engine_services.h"

#include "engine/render/screen.h"

namespace dravelund::TollwickSDK {

void ScreenOrientationService::Awake() {
    _size = Screen::Size();
}

void ScreenOrientationService::Update() {
    const Vec2i size = Screen::Size();
    if (size == _size) return;
    _size = size;
    OnScreenSizeChanged.Raise(size);
}

} // namespace dravelund::TollwickSDK

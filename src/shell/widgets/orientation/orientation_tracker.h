#pragma once

#include "core/utils/singleton.h"
#include "engine/base/event.h"
#include "engine/render/screen.h"

namespace dravelund {

// Tells everyone whether the screen is upright or wide. It outlives scenes, and looks once a frame.
class OrientationTracker : public Singleton<OrientationTracker> {
public:
    // LandscapeLeft when the screen is wider than tall, and else Portrait.
    engine::ScreenOrientation ScreenOrientation() const { return _screenOrientation; }
    bool IsLandscape() const { return _screenOrientation == engine::ScreenOrientation::LandscapeLeft; }
    void UpdateOrientation();

    // For what the others depend on, such as the safe area.
    Event<engine::ScreenOrientation> OrientationChangedEarlyEvent;
    Event<engine::ScreenOrientation> OrientationChangedEvent;

private:
    void Awake() override;
    void Start() override { GetObject().DontDestroyOnLoad(); }
    // From the frame after the start, once in every frame.
    void Update() override;

    engine::ScreenOrientation _screenOrientation = engine::ScreenOrientation::Unknown;
    bool _polling = false;
};

} // namespace dravelund

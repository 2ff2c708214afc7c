#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

// The engine's notices, for SDK services that are not scene objects. The engine reports only focus, so a pause is
// the focus lost.
class IEngineEventsDispatcher {
public:
    virtual ~IEngineEventsDispatcher() = default;

    Event<> OnUpdate;
    Event<bool> OnApplicationFocusChanged;
    Event<bool> OnApplicationPauseChanged;
};

// Runs routines for SDK services that are not scene objects, for as long as the SDK's root lives.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual RoutineHandle Run(Routine routine) = 0;
    virtual void Stop(RoutineHandle& routine) = 0;
};

// Tells of each change of the screen's size, in pixels, from one frame to the next.
class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;

    virtual Vec2i ScreenSize() const = 0;

    Event<Vec2i> OnScreenSizeChanged;
};

// Hands the callbacks of outside SDKs, which may come on any thread, back to the main thread for the next frame.
// None runs once the SDK's root has gone.
class MainThreadDispatcher : public Component {
public:
    // From any thread.
    void Enqueue(std::function<void()> action) const;

private:
    void Awake() override { _lifetime = GetLifetime(); }

    Lifetime _lifetime;
};

// Tells the SDK when the application comes to the front and when it leaves it. Here that is the engine's focus.
class AppState : public Owner {
public:
    void Start(IEngineEventsDispatcher& engineEvents);
};

class EngineEventsDispatcher : public Component, public IEngineEventsDispatcher {
private:
    void Update() override { OnUpdate.Raise(); }
    void OnApplicationFocus(bool hasFocus) override {
        OnApplicationFocusChanged.Raise(hasFocus);
        OnApplicationPauseChanged.Raise(!hasFocus);
    }
};

class RoutineRunner : public Component, public IRoutineRunner {
public:
    RoutineHandle Run(Routine routine) override { return StartRoutine(std::move(routine)); }
    void Stop(RoutineHandle& routine) override { routine.Stop(); }
};

class ScreenOrientationService : public Component, public IScreenOrientationService {
public:
    Vec2i ScreenSize() const override { return _size; }

private:
    void Awake() override;
    void Update() override;

    Vec2i _size{};
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

// The root of the publisher's SDK. Register the packages, make one of these, and wait for IsInitialized: it installs
// them and starts the modules, the privacy window first. After that the game uses only the facades in sdk/.
class Tollwick : public Component {
public:
    static constexpr const char* SDK_VERSION = "1.19.124";

    // The first two come once.
    struct Events {
        Event<> OnInitializationStarted, OnInitialized, OnInstanceCreated;
        Event<> OnForeground, OnBackground;
    };

    static Events& On();
    static Ref<Tollwick> Instance();
    static bool IsInitialized();

private:
    void Awake() override;
    void Start() override { StartRoutine(Initialize()); }
    void OnApplicationFocus(bool hasFocus) override;
    Routine Initialize();

    bool _isInitialized = false;
};

} // namespace dravelund::TollwickSDK

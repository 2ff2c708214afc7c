#pragma once

#include "engine/routines/routine.h"

namespace dravelund {

// What happens once in each launch, before the first scene goes on.
class IAppInitializationService {
public:
    virtual ~IAppInitializationService() = default;

    // Only the first call does anything, or waits. Failures are logged, never passed on.
    virtual Routine Initialize() = 0;
};

namespace engine {
class Container;
}

// Takes each step's services from the root scope as it gets to them, because some can only be made after earlier steps.
class AppInitializationService : public IAppInitializationService, public Owner {
public:
    explicit AppInitializationService(Container& services) : _services(services) {}

    Routine Initialize() override;

private:
    Routine RunSteps();
    void LogStep(const char* label, const char* eventName);

    Routine ConfigureAuthentication();
    Routine ConfigureStorage();
    void ConfigureStore();
    void ConfigureApplicationSettings();
    void ConfigureLeaderboards();
    void ConfigureNotifications();
    void ConfigureGameStartupData();
    void UpdateSessionsCount();

    Container& _services;
    bool _didInit = false;
    double _startTime = 0, _lastTime = 0;
};

} // namespace dravelund

#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"

namespace dravelund::TollwickSDK {

struct TimeRecord {
    bool IsUserDependent = false; // It waited for the player.
    std::string Name;
    float Time = 0;
};

struct ModuleInfo {
    float UserDependentTime() const;

    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;
};

struct TollwickInitInfo {
    float TimeSinceStartup = 0, InitTime = 0;
    std::map<ModuleType, ModuleInfo> ModuleInfos;
};

// Times the SDK's start-up, in real seconds. Every start time given to it is a CurrentTime.
class InitObserver : public Owner {
public:
    float CurrentTime() const;
    void InitStarted();
    void InitCompleted();
    float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime, bool isUserDependent);
    float SetModuleInitTime(ModuleType module, float startTime);
    // Times the service from its start to its report.
    void SubscribeToInitializer(IInitializable& service, ModuleType module);

    Event<const TollwickInitInfo&> OnInitDataReady;

private:
    // A service that has started and not yet reported.
    struct InitializerInfo {
        std::string Name;
        float InitStartTime = 0;
        ModuleType Module{};
    };

    ModuleInfo& InfoOf(ModuleType module);

    std::map<ModuleType, ModuleInfo> _moduleInfos;
    std::map<IInitializable*, InitializerInfo> _initializers;
    float _timeSinceStartup = 0; // When the start-up began, in seconds of the application's life.
    float _initTime = 0;
};

// The application's.
InitObserver& StartupTiming();

} // namespace dravelund::TollwickSDK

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

// How long the SDK's start-up took, and each module's part of it, in real seconds.
class ITollwickInitInfo {
public:
    virtual ~ITollwickInitInfo() = default;

    // When the start-up began, in seconds of the application's life.
    virtual float TimeSinceStartup() const = 0;
    virtual float InitTime() const = 0;
    virtual const std::map<ModuleType, ModuleInfo>& ModuleInfos() const = 0;
};

class TollwickInitInfo : public ITollwickInitInfo {
public:
    TollwickInitInfo(float timeSinceStartup, float initTime, std::map<ModuleType, ModuleInfo> moduleInfos)
        : _timeSinceStartup(timeSinceStartup), _initTime(initTime), _moduleInfos(std::move(moduleInfos)) {}

    float TimeSinceStartup() const override { return _timeSinceStartup; }
    float InitTime() const override { return _initTime; }
    const std::map<ModuleType, ModuleInfo>& ModuleInfos() const override { return _moduleInfos; }

private:
    float _timeSinceStartup, _initTime;
    std::map<ModuleType, ModuleInfo> _moduleInfos;
};

// Times the SDK's start-up, in real seconds. Every start time given to it is a CurrentTime.
class IInitObserver : public Owner {
public:
    Event<const ITollwickInitInfo&> OnInitDataReady;

    // Since InitStarted.
    virtual float CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual void InitCompleted() = 0;
    virtual float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                        bool isUserDependent) = 0;
    virtual float SetModuleInitTime(ModuleType module, float startTime) = 0;
    // Times the service under that name from its start to its first report of how it went.
    virtual void SubscribeToInitializer(IInitializable& service, ModuleType module, const std::string& name) = 0;
};

class InitObserver : public IInitObserver {
public:
    float CurrentTime() const override;
    void InitStarted() override;
    void InitCompleted() override;
    float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                bool isUserDependent) override;
    float SetModuleInitTime(ModuleType module, float startTime) override;
    void SubscribeToInitializer(IInitializable& service, ModuleType module, const std::string& name) override;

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

// The application's. The root's start-up binds it in the locator as the IInitObserver.
InitObserver& StartupTiming();

} // namespace dravelund::TollwickSDK

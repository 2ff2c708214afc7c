/*
 * Measures the SDK's start-up and files the times under their modules. InitStarted sets the zero
 * point that CurrentTime counts from, so it has to come before any start time is taken. Records
 * then gather in one map, and InitCompleted hands listeners a copy of it.
 */
#include "commerce/monetisation/sdk/core/init_observer.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund::TollwickSDK {

float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& record : Records)
        if (record.IsUserDependent) sum += record.Time;
    return sum;
}

// If InitStarted ran at 2.5 seconds and it is now 4.0, this gives 1.5.
float InitObserver::CurrentTime() const {
    return static_cast<float>(Time::Realtime()) - _timeSinceStartup;
}

void InitObserver::InitStarted() {
    LogInfo("Start TollwickSDK initialization");
    _timeSinceStartup = static_cast<float>(Time::Realtime());
}

void InitObserver::InitCompleted() {
    _initTime = CurrentTime();
    LogInfo("TollwickSDK initialization time {0}", _initTime);
    // The map is copied, so records added after this point do not reach the info already raised.
    OnInitDataReady.Raise(TollwickInitInfo(_timeSinceStartup, _initTime, _moduleInfos));
}

float InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                          bool isUserDependent) {
    const float time = CurrentTime() - startTime;
    InfoOf(module).Records.push_back({isUserDependent, name, time});
    LogInfo("{0} time in {1} (+{2}) {3}", name, InfoOf(module).Name, time, CurrentTime());
    return time;
}

float InitObserver::SetModuleInitTime(ModuleType module, float startTime) {
    ModuleInfo& info = InfoOf(module);
    info.InitTime = CurrentTime() - startTime;
    LogInfo("{0} Initialization time: (+{1}) {2}", info.Name, info.InitTime, CurrentTime());
    return info.InitTime;
}

void InitObserver::SubscribeToInitializer(IInitializable& service, ModuleType module, const std::string& name) {
    // Keyed by the service's address. A second start before any report overwrites the entry and
    // restarts its clock.
    service.OnServiceInitializationStart.Subscribe(
        this, [this, &service, module, name] { _initializers[&service] = {name, CurrentTime(), module}; });
    service.OnServiceInitialized.Subscribe(this, [this, &service](InitializationStatus status) {
        // None is not yet a result, so the listeners stay for the report that follows.
        if (status == InitializationStatus::None) return;
        service.OnServiceInitializationStart.Unsubscribe(this);
        service.OnServiceInitialized.Unsubscribe(this);
        // Taking the entry out ends the timing. A service that reports without having announced a
        // start has no entry, and no time is recorded.
        if (const auto started = _initializers.extract(&service)) {
            const InitializerInfo& info = started.mapped();
            SetModuleUnitInitTime(info.Module, info.Name, info.InitStartTime, false);
        }
    });
}

ModuleInfo& InitObserver::InfoOf(ModuleType module) {
    // Creates the entry on first use and leaves an existing one, with its records, untouched.
    return _moduleInfos.try_emplace(module, EnumName(module) + "Module").first->second;
}

InitObserver& StartupTiming() {
    return PerApplication<InitObserver>();
}

} // namespace dravelund::TollwickSDK

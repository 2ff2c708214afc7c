/*
 * Measures how long SDK start-up takes, by module and by unit within a module. InitStarted sets
 * the zero point that CurrentTime counts from, so it has to run before anything is timed. Records
 * gather in _info, which InitCompleted hands to the listeners of OnInitDataReady.
 */
#include "services/monetisation/sdk/core/init_observer.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund::TollwickSDK {

float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& record : Records)
        if (record.IsUserDependent) sum += record.Time;
    return sum;
}

float InitObserver::CurrentTime() const {
    return static_cast<float>(Time::Realtime()) - _info.TimeSinceStartup;
}

void InitObserver::InitStarted() {
    LogInfo("Start TollwickSDK initialization");
    _info.TimeSinceStartup = static_cast<float>(Time::Realtime());
}

void InitObserver::InitCompleted() {
    _info.InitTime = CurrentTime();
    LogInfo("TollwickSDK initialization time {0}", _info.InitTime);
    OnInitDataReady.Raise(_info);
}

float InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                          bool isUserDependent) {
    // startTime must come from CurrentTime, not from the engine clock: a start at 1.5 s seen at
    // 3.5 s gives 2 s.
    const float time = CurrentTime() - startTime;
    InfoOf(module).Records.push_back({isUserDependent, name, time});
    LogInfo("{0} time in {1} (+{2}) {3}", name, InfoOf(module).Name, time, CurrentTime());
    return time;
}

float InitObserver::SetModuleInitTime(ModuleType module, float startTime) {
    ModuleInfo& info = InfoOf(module);
    // Timed on its own, not summed from the unit records, which may overlap.
    info.InitTime = CurrentTime() - startTime;
    LogInfo("{0} Initialization time: (+{1}) {2}", info.Name, info.InitTime, CurrentTime());
    return info.InitTime;
}

void InitObserver::SubscribeToInitializer(IInitializable& service, ModuleType module) {
    service.OnServiceInitializationStart.Subscribe(this, [this, &service] { _starts[&service] = CurrentTime(); });
    service.OnServiceInitialized.Subscribe(this, [this, &service, module](InitializationStatus status) {
        // None keeps the start, so a later status can still close it.
        if (status == InitializationStatus::None) return;
        // Taking the start out means one record per start; a status with no start is ignored.
        if (const auto start = _starts.extract(&service))
            SetModuleUnitInitTime(module, service.ServiceName(), start.mapped(), false);
    });
}

ModuleInfo& InitObserver::InfoOf(ModuleType module) {
    // The first use of a module creates its entry.
    return _info.ModuleInfos.try_emplace(module, EnumName(module) + "Module").first->second;
}

InitObserver& StartupTiming() {
    return PerApplication<InitObserver>();
}

} // namespace dravelund::TollwickSDK

#pragma once

#include "backends/watchdog.h"
#include "commerce/monetisation/sdk/core/singleton_data_asset.h"

namespace dravelund::TollwickSDK {

// Times are in milliseconds.
struct CheckerSettings {
    enum class LogLevels { Debug, Production };

    static constexpr int CheckIntervalDefault = 1500, CheckTimeoutDefault = 2000, HealthCheckTimeoutDefault = 800;
    static constexpr int LogLevelDefault = int(LogLevels::Production);

    void Describe(Fields& fields);

    int CheckInterval = CheckIntervalDefault;           // Between probes of the main thread.
    int CheckTimeout = CheckTimeoutDefault;             // A probe that waits longer is a hang.
    int HealthCheckTimeout = HealthCheckTimeoutDefault; // For the watchdog's check of itself.
    LogLevels LogLevel = LogLevels(LogLevelDefault);
    // The stand-in watchdog only logs a hang, whatever this says.
    bool UseAutoKilling = true;
};

// The watchdog's authored settings. The game starts it with the defaults all the same.
class CheckerSettingsSO : public SingletonDataAsset<CheckerSettingsSO> {
public:
    static std::string Address() { return "AnrChecker/AnrCheckerSettings"; }

    void Describe(Fields& fields) override;
    const CheckerSettings& Settings() const { return _settings; }

private:
    CheckerSettings _settings;
};

// Runs the "application not responding" watchdog, which goes on when this object is gone.
class AnrChecker {
public:
    explicit AnrChecker(const CheckerSettings& settings = {}) : _settings(settings) {}

    void StartChecking() const {
        using std::chrono::milliseconds;
        _anrChecker->Start({milliseconds(_settings.CheckInterval), milliseconds(_settings.CheckTimeout),
                            milliseconds(_settings.HealthCheckTimeout),
                            _settings.LogLevel == CheckerSettings::LogLevels::Debug, _settings.UseAutoKilling});
    }
    void StopChecking() const { _anrChecker->Stop(); }
    void GenerateTestAnr() const { _anrChecker->GenerateTestHang(); }

private:
    CheckerSettings _settings;
    IWatchdog* _anrChecker = &Watchdog(); // The process's one watchdog, which outlives this.
};

} // namespace dravelund::TollwickSDK

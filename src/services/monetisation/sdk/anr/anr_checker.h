#pragma once

#include "backends/watchdog.h"

namespace dravelund::TollwickSDK {

// Times are in milliseconds.
struct CheckerSettings {
    enum class LogLevels { Debug, Production };

    int CheckInterval = 1500;     // Between probes of the main thread.
    int CheckTimeout = 2000;      // A probe that waits longer is a hang.
    int HealthCheckTimeout = 800; // For the watchdog's check of itself.
    LogLevels LogLevel = LogLevels::Production;
    bool UseAutoKilling = true;
};

// Runs the "application not responding" watchdog, which goes on when this object is gone.
class AnrChecker {
public:
    explicit AnrChecker(const CheckerSettings& settings = {}) : _settings(settings) {}

    void StartChecking() const {
        using std::chrono::milliseconds;
        Watchdog().Start({milliseconds(_settings.CheckInterval), milliseconds(_settings.CheckTimeout),
                          milliseconds(_settings.HealthCheckTimeout),
                          _settings.LogLevel == CheckerSettings::LogLevels::Debug, _settings.UseAutoKilling});
    }
    void StopChecking() const { Watchdog().Stop(); }
    void GenerateTestAnr() const { Watchdog().GenerateTestHang(); }

private:
    CheckerSettings _settings;
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "engine/base/namespaces.h"

#include <chrono>

namespace dravelund {

struct WatchdogOptions {
    std::chrono::milliseconds CheckInterval, CheckTimeout, HealthCheckTimeout;
    bool Verbose = false, UseAutoKilling = false;
};

// Watches the main thread from another, for hangs.
class IWatchdog {
public:
    virtual ~IWatchdog() = default;

    virtual void Start(const WatchdogOptions& options) = 0;
    virtual void Stop() = 0;
    // Hangs the main thread for long enough to be noticed.
    virtual void GenerateTestHang() = 0;
};

// This machine's logs a warning once the main thread is back, and never ends the process.
IWatchdog& Watchdog();

} // namespace dravelund

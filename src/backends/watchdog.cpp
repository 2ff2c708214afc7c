#include "backends/watchdog.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/routines/main_thread.h"

#include <atomic>
#include <condition_variable>
#include <thread>

namespace dravelund {

namespace {

using Steady = std::chrono::steady_clock;

class LocalWatchdog : public IWatchdog, public Owner {
public:
    void Start(const WatchdogOptions& options) override {
        Stop();
        _options = options;
        _thread = std::jthread([this, lifetime = GetLifetime()](std::stop_token stop) { Watch(stop, lifetime); });
    }

    void Stop() override { _thread = {}; }

    void GenerateTestHang() override {
        std::this_thread::sleep_for(2 * (_options.CheckInterval + _options.CheckTimeout));
    }

private:
    void Watch(std::stop_token stop, Lifetime lifetime) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        while (!stopped.wait_for(lock, stop, _options.CheckInterval, [&] { return stop.stop_requested(); }))
            if (!_isProbing.exchange(true))
                MainThread::Post(lifetime, [this, sent = Steady::now()] { AnswerProbe(sent); });
    }

    void AnswerProbe(Steady::time_point sent) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - sent);
        if (waited > _options.CheckTimeout) Log::Warning("The main thread hung for at least {0} ms", waited.count());
        _isProbing = false;
    }

    WatchdogOptions _options{};
    std::atomic<bool> _isProbing = false;
    std::jthread _thread;
};

} // namespace

IWatchdog& Watchdog() {
    return PerApplication<LocalWatchdog>();
}

} // namespace dravelund

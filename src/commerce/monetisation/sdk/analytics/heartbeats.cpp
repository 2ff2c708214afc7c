#include "commerce/monetisation/sdk/analytics/heartbeats.h"

#include "backends/device_profile.h"
#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

namespace {

AnalyticsProperties Amounts(OrderedMap<std::string, float> amounts) {
    for (auto& [name, amount] : amounts)
        amount = Rounded(amount, 2);
    return ToProperties(amounts);
}

AnalyticsProperties CurrentValues() {
    OrderedMap<std::string, float> values;
    for (const auto& [name, getter] : GetServiceLocator().Resolve<HeartbeatCurrentValues>()->Getters)
        if (const std::optional<float> value = getter()) values.Add(name, *value);
    return Amounts(values);
}

} // namespace

void HeartbeatService::StartCollecting() {
    if (!_heartbeatListeners.empty()) SetCollectingEnabled(true);
}

void HeartbeatService::SetCollectingEnabled(bool enabled) {
    if (std::exchange(_isCollectingEnabled, enabled) == enabled) return;
    StopAllRoutines();
    if (enabled) StartRoutine(Collect());
    LogInfo(enabled ? "HeartbeatService: Collecting started." : "HeartbeatService: Collecting stopped.");
}

Routine HeartbeatService::Collect() {
    const auto* settings = GetServiceLocator().Resolve<IAnalyticsManagerSettings>();
    const float interval =
        settings ? settings->HeartbeatsInterval() : Settings::Instance().Analytics.HeartbeatsInterval();
    while (true) {
        _data = {.StartTime = DateTime::Now()};
        do {
            co_await NextFrame();
            CountFrame();
        } while (_data.TouchTime + _data.NonTouchTime < interval);
        SendHeartbeat();
    }
}

void HeartbeatService::CountFrame() {
    if (!Application::HasFocus()) {
        _data.NonGameTime += Time::UnscaledDelta();
        return;
    }
    (Input::Touches().empty() ? _data.NonTouchTime : _data.TouchTime) += Time::UnscaledDelta();
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) ++_data.TouchCount;
        if (touch.Phase == TouchPhase::Moved) _data.Distance += Length(touch.Delta / Vec2(Screen::Size()));
    }
}

void HeartbeatService::SendHeartbeat() const {
    const DeviceProfile device = Device().Profile();
    AnalyticsProperties properties{{"d", Rounded(_data.Distance, 2)},
                                   {"tt", Rounded(_data.TouchTime, 1)},
                                   {"tnt", Rounded(_data.NonTouchTime, 1)},
                                   {"tog", Rounded(_data.NonGameTime, 1)},
                                   {"ta", Rounded((DateTime::Now() - _data.StartTime).TotalSeconds(), 1)},
                                   {"tc", _data.TouchCount},
                                   {"so", Screen::Orientation()},
                                   {"bl", Rounded(device.BatteryLevel, 3)},
                                   {"bs", device.BatteryStatus}};
    const std::pair<const char*, AnalyticsProperties> groups[] = {{"vc", CurrentValues()},
                                                                  {"vg", Amounts(_data.IncomeValues)},
                                                                  {"vs", Amounts(_data.ExpensesValues)},
                                                                  {"va", ToProperties(_data.GameSpecificActions)}};
    for (const auto& [key, values] : groups)
        if (!values.empty()) properties.Add(key, values);
    for (IAnalytics* analytics : _heartbeatListeners)
        analytics->SendEvent("heartbeat", properties);
}

} // namespace dravelund::TollwickSDK

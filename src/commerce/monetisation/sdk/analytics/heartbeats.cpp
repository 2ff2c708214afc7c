/*
 * Measures play in intervals and sends a sample of each to the registered back ends.
 * HeartbeatsCounter, a scene component, adds up touches and frame times and raises
 * OnHeartbeatReady once enough time in focus has passed. HeartbeatService subscribes to that, adds
 * the device state and its own currency and action totals, hands the sample to its listeners and
 * then clears the totals together with the counter. At least one listener has to be registered
 * before StartCollecting, which otherwise returns without making the counter.
 */
#include "commerce/monetisation/sdk/analytics/heartbeats.h"

#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/backend_constants.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

namespace {

// Takes the map by value, so the caller's running totals keep their full precision. The inner call
// is qualified because this overload hides the numeric one here.
OrderedMap<std::string, float> Rounded(OrderedMap<std::string, float> amounts) {
    for (auto& [name, amount] : amounts)
        amount = TollwickSDK::Rounded(amount, 2);
    return amounts;
}

// Asks each getter at the moment of the heartbeat. A getter that returns nothing leaves its name
// out rather than sending a zero, and a null pointer gives an empty map.
OrderedMap<std::string, float> CurrentValues(const HeartbeatCurrentValues* current) {
    OrderedMap<std::string, float> values;
    if (current)
        for (const auto& [name, getter] : current->Getters)
            if (const std::optional<float> value = getter()) values.Add(name, *value);
    return Rounded(values);
}

} // namespace

void HessaryHeartbeats::SendHeartbeat(const IHeartbeatData& data) {
    using Keys = HessaryConstants::Heartbeat;
    AnalyticsProperties properties{{Keys::Distance, data.Distance()},
                                   {Keys::TouchTime, data.TouchTime()},
                                   {Keys::NonTouchTime, data.NonTouchTime()},
                                   {Keys::NonGameTime, data.NonGameTime()},
                                   {Keys::AllTime, data.AllTime()},
                                   {Keys::TouchCount, data.TouchCount()},
                                   {Keys::ScreenOrientation, data.ScreenOrientation()},
                                   {Keys::BatteryLevel, data.BatteryLevel()},
                                   {Keys::BatteryStatus, data.BatteryStatus()}};
    // Each group goes out as a nested set under its own key, and an empty group is left out
    // altogether.
    const std::pair<const char*, AnalyticsProperties> groups[] = {
        {Keys::CurrentValues, ToProperties(data.CurrentValues())},
        {Keys::IncomeValues, ToProperties(data.IncomeValues())},
        {Keys::ExpensesValues, ToProperties(data.ExpensesValues())},
        {Keys::GameSpecificActions, ToProperties(data.GameSpecificActions())}};
    for (const auto& [key, values] : groups)
        if (!values.empty()) properties.Add(key, values);
    _analytics.SendEvent(HessaryConstants::Events::Heartbeat, properties);
}

void HeartbeatsCounter::Reset() {
    _timeline = 0;
    _startTime = DateTime::Now();
    TouchCount = 0;
    MovedDistance = TouchTimeSeconds = NonTouchTimeSeconds = NonGameTimeSeconds = 0;
}

void HeartbeatsCounter::Update() {
    const float delta = Time::UnscaledDelta();
    // Losing focus sets the flag, and the first update afterwards clears it. That frame still
    // counts as time out of the game even if the focus is already back, since its delta can cover
    // the absence.
    if (std::exchange(_isApplicationPaused, false) || !Application::HasFocus()) {
        NonGameTimeSeconds += delta;
        return;
    }
    _timeline += delta;
    (Input::Touches().empty() ? NonTouchTimeSeconds : TouchTimeSeconds) += delta;
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) ++TouchCount;
        // Each axis is divided by the screen's own size, so a move of 540 pixels across a screen
        // 1080 wide adds 0.5.
        if (touch.Phase == TouchPhase::Moved) MovedDistance += Length(touch.Delta / Vec2(Screen::Size()));
    }
    // What runs over the interval is not carried on: with an interval of 60, a timeline of 60.02
    // sends and then restarts from 0.
    if (_timeline < Interval) return;
    OnHeartbeatReady.Raise(Pack());
    Reset();
}

// AllTime is clock time since the last Reset, while the other times are sums of frame deltas, so
// they need not add up to it exactly.
HeartbeatData HeartbeatsCounter::Pack() const {
    return HeartbeatData({.Distance = TollwickSDK::Rounded(MovedDistance, 2),
                          .TouchTime = TollwickSDK::Rounded(TouchTimeSeconds, 1),
                          .NonTouchTime = TollwickSDK::Rounded(NonTouchTimeSeconds, 1),
                          .TouchCount = TouchCount,
                          .NonGameTime = TollwickSDK::Rounded(NonGameTimeSeconds, 1),
                          .AllTime = TollwickSDK::Rounded((DateTime::Now() - _startTime).TotalSeconds(), 1)});
}

void HeartbeatService::ResolveDependencies(ServiceLocator& locator) {
    _currentValues = locator.Resolve<HeartbeatCurrentValues>();
    _userInfo = locator.Resolve<IUserAnalyticsInfo>();
}

void HeartbeatService::StartCollecting() {
    if (_heartbeatListeners.IsEmpty()) return;
    // The counter is made and subscribed to once. Later calls reuse it, with the parent and
    // interval read the first time.
    if (!_heartbeatsCounter) {
        // The module's settings are bound as it starts, which may be after this service was made.
        const auto* settings = GetServiceLocator().Resolve<IAnalyticsManagerSettings>();
        _parentSceneObject = Ref<GameObject>(settings ? settings->ParentSceneObject() : nullptr);
        _heartbeatsInterval =
            settings ? settings->HeartbeatsInterval() : Settings::Instance().Analytics().HeartbeatsInterval();
        GameObject& object = GameObject::Create("HeartbeatService", _parentSceneObject.Get());
        // Without a parent to live under, the object has to outlast scene changes by itself.
        if (!_parentSceneObject) object.DontDestroyOnLoad();
        HeartbeatsCounter& counter = object.AddComponent<HeartbeatsCounter>();
        // Stays off until SetCollectingEnabled below, so no frame is counted before the interval
        // and the subscription are in place.
        counter.SetEnabled(false);
        counter.Interval = _heartbeatsInterval;
        counter.OnHeartbeatReady.Subscribe(this, &HeartbeatService::OnHeartbeatDataReady);
        _heartbeatsCounter = Ref<HeartbeatsCounter>(&counter);
    }
    SetCollectingEnabled(true);
}

// Setting the current state again changes nothing and keeps the totals. On a change the counter is
// reset before it is enabled, so its start time is the moment collecting begins.
void HeartbeatService::SetCollectingEnabled(bool enabled) {
    if (_isCollectingEnabled == enabled) return;
    ClearStatistics();
    _isCollectingEnabled = enabled;
    if (_heartbeatsCounter) _heartbeatsCounter->SetEnabled(enabled);
    LogInfo(enabled ? "HeartbeatService: Collecting started." : "HeartbeatService: Collecting stopped.");
}

// A name's first amount starts from zero, and later ones add to it: 5 and then 2.5 give 7.5 in the
// next heartbeat.
void HeartbeatService::AddCurrencyIncome(const std::string& name, float value) {
    if (_isCollectingEnabled) _currencyIncomes[name] += value;
}

void HeartbeatService::AddCurrencyExpense(const std::string& name, float value) {
    if (_isCollectingEnabled) _currencyExpenses[name] += value;
}

void HeartbeatService::AddGameSpecificAction(const std::string& name, int count) {
    if (_isCollectingEnabled) _gameActions[name] += count;
}

// Takes the sample by value because the counter raises it as const and it is completed here.
void HeartbeatService::OnHeartbeatDataReady(HeartbeatData data) {
    std::optional<UserAnalyticsInfo> asked;
    // The fallback is built only when no info service was resolved, as building one reads the
    // whole device profile. The optional keeps it alive for as long as the reference is used.
    const IUserAnalyticsInfo& device = _userInfo ? *_userInfo : asked.emplace();
    data.SetDevice({.ScreenOrientation = device.ScreenOrientation(),
                    .BatteryLevel = Rounded(device.BatteryLevel(), 3),
                    .BatteryStatus = device.BatteryStatus()});
    data.SetEconomy({.CurrentValues = CurrentValues(_currentValues),
                     .IncomeValues = Rounded(_currencyIncomes),
                     .ExpensesValues = Rounded(_currencyExpenses),
                     .GameSpecificActions = _gameActions});
    _heartbeatListeners.Call(&IAnalyticsHeartbeats::SendHeartbeat, data);
    // Comes after the call, so every listener gets the same totals and the next interval starts
    // from nothing.
    ClearStatistics();
}

// Totals and counter are cleared together so that the economy and the activity in a heartbeat
// cover the same interval.
void HeartbeatService::ClearStatistics() {
    _currencyIncomes.clear();
    _currencyExpenses.clear();
    _gameActions.clear();
    if (_heartbeatsCounter) _heartbeatsCounter->Reset();
}

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/analytics/i_analytics.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

// Values that each heartbeat reads as they stand, by name.
struct HeartbeatCurrentValues {
    using Getter = std::function<std::optional<float>()>;

    OrderedMap<std::string, Getter> Getters;
};

// What the player has done since the last heartbeat, with the device and the economy as they stood then. Times are in
// seconds, the distance in screens.
struct HeartbeatData {
    OrderedMap<std::string, float> CurrentValues, IncomeValues, ExpensesValues;
    OrderedMap<std::string, int> GameSpecificActions;
    float Distance = 0, TouchTime = 0, NonTouchTime = 0;
    int TouchCount = 0;
    std::string ScreenOrientation;
    float BatteryLevel = 0;
    std::string BatteryStatus;
    float NonGameTime = 0, AllTime = 0;
};

// One back end's heartbeats.
class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(const HeartbeatData& data) = 0;
};

class HessaryHeartbeats : public IAnalyticsHeartbeats {
public:
    explicit HessaryHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}

    void SendHeartbeat(const HeartbeatData& data) override;

private:
    IAnalytics& _analytics;
};

// Counts, while enabled, the player's touches and the time in and out of the game, and says when an interval of play
// is up. Time out of focus does not count towards the interval.
class HeartbeatsCounter : public Component {
public:
    // Starts the next interval from now, with nothing counted.
    void Reset();

    float Interval = 60;
    int TouchCount = 0;
    float MovedDistance = 0, TouchTimeSeconds = 0, NonTouchTimeSeconds = 0, NonGameTimeSeconds = 0;

    Event<const HeartbeatData&> OnHeartbeatReady;

private:
    void Awake() override { Reset(); }
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override { _isApplicationPaused |= !hasFocus; }
    HeartbeatData Pack() const;

    bool _isApplicationPaused = false;
    float _timeline = 0;
    DateTime _startTime;
};

// Sends a sample of the player's activity after each interval of play, to every back end that takes one.
class HeartbeatService : public Owner {
public:
    void RegisterHeartbeatListener(std::unique_ptr<IAnalyticsHeartbeats> listener) {
        _heartbeatListeners.Add(std::move(listener));
    }
    // Only if somebody listens.
    void StartCollecting();
    // A change drops what has been gathered.
    void SetCollectingEnabled(bool enabled);

    // These count only while collecting.
    void AddCurrencyIncome(const std::string& name, float value);
    void AddCurrencyExpense(const std::string& name, float value);
    void AddGameSpecificAction(const std::string& name, int count);

private:
    void OnHeartbeatDataReady(HeartbeatData data);
    void ClearStatistics();

    Adapters<IAnalyticsHeartbeats> _heartbeatListeners;
    OrderedMap<std::string, float> _currencyIncomes, _currencyExpenses;
    OrderedMap<std::string, int> _gameActions;
    Ref<HeartbeatsCounter> _heartbeatsCounter;
    bool _isCollectingEnabled = false;
};

} // namespace dravelund::TollwickSDK

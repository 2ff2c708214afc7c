#pragma once

#include "commerce/monetisation/sdk/analytics/i_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

class IUserAnalyticsInfo;

// Values that each heartbeat reads as they stand, by name.
struct HeartbeatCurrentValues {
    using Getter = std::function<std::optional<float>()>;

    OrderedMap<std::string, Getter> Getters;
};

// What the player has done since the last heartbeat, with the device and the economy as they stood then. Times are in
// seconds, the distance in screens.
class IHeartbeatData {
public:
    virtual ~IHeartbeatData() = default;

    virtual const OrderedMap<std::string, float>& CurrentValues() const = 0;
    virtual const OrderedMap<std::string, float>& IncomeValues() const = 0;
    virtual const OrderedMap<std::string, float>& ExpensesValues() const = 0;
    virtual const OrderedMap<std::string, int>& GameSpecificActions() const = 0;
    virtual float Distance() const = 0;
    virtual float TouchTime() const = 0;
    virtual float NonTouchTime() const = 0;
    virtual int TouchCount() const = 0;
    virtual const std::string& ScreenOrientation() const = 0;
    virtual float BatteryLevel() const = 0;
    virtual const std::string& BatteryStatus() const = 0;
    virtual float NonGameTime() const = 0;
    virtual float AllTime() const = 0;
};

// The counter measures the player; the service adds the device and the economy.
class HeartbeatData final : public IHeartbeatData {
public:
    struct Activity {
        float Distance = 0, TouchTime = 0, NonTouchTime = 0;
        int TouchCount = 0;
        float NonGameTime = 0, AllTime = 0;
    };
    struct Economy {
        OrderedMap<std::string, float> CurrentValues, IncomeValues, ExpensesValues;
        OrderedMap<std::string, int> GameSpecificActions;
    };
    struct DeviceState {
        std::string ScreenOrientation;
        float BatteryLevel = 0;
        std::string BatteryStatus;
    };

    explicit HeartbeatData(const Activity& activity) : _activity(activity) {}

    void SetEconomy(Economy economy) { _economy = std::move(economy); }
    void SetDevice(DeviceState device) { _device = std::move(device); }

    const OrderedMap<std::string, float>& CurrentValues() const override { return _economy.CurrentValues; }
    const OrderedMap<std::string, float>& IncomeValues() const override { return _economy.IncomeValues; }
    const OrderedMap<std::string, float>& ExpensesValues() const override { return _economy.ExpensesValues; }
    const OrderedMap<std::string, int>& GameSpecificActions() const override { return _economy.GameSpecificActions; }
    float Distance() const override { return _activity.Distance; }
    float TouchTime() const override { return _activity.TouchTime; }
    float NonTouchTime() const override { return _activity.NonTouchTime; }
    int TouchCount() const override { return _activity.TouchCount; }
    const std::string& ScreenOrientation() const override { return _device.ScreenOrientation; }
    float BatteryLevel() const override { return _device.BatteryLevel; }
    const std::string& BatteryStatus() const override { return _device.BatteryStatus; }
    float NonGameTime() const override { return _activity.NonGameTime; }
    float AllTime() const override { return _activity.AllTime; }

private:
    Activity _activity;
    Economy _economy;
    DeviceState _device;
};

// One back end's heartbeats.
class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(const IHeartbeatData& data) = 0;
};

class HessaryHeartbeats : public IAnalyticsHeartbeats {
public:
    explicit HessaryHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}

    void SendHeartbeat(const IHeartbeatData& data) override;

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

// Gathers what the game reports between heartbeats.
class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;

    virtual void RegisterHeartbeatListener(std::unique_ptr<IAnalyticsHeartbeats> listener) = 0;
    // Only if somebody listens.
    virtual void StartCollecting() = 0;
    // A change drops what has been gathered.
    virtual void SetCollectingEnabled(bool enabled) = 0;

    // These count only while collecting.
    virtual void AddCurrencyIncome(const std::string& name, float value) = 0;
    virtual void AddCurrencyExpense(const std::string& name, float value) = 0;
    virtual void AddGameSpecificAction(const std::string& name, int count) = 0;
};

// Sends a sample of the player's activity after each interval of play, to every back end that takes one.
class HeartbeatService final : public IHeartbeatService, public IResolvable, public Owner {
public:
    void ResolveDependencies(ServiceLocator& locator) override;

    void RegisterHeartbeatListener(std::unique_ptr<IAnalyticsHeartbeats> listener) override {
        _heartbeatListeners.Add(std::move(listener));
    }
    void StartCollecting() override;
    void SetCollectingEnabled(bool enabled) override;

    void AddCurrencyIncome(const std::string& name, float value) override;
    void AddCurrencyExpense(const std::string& name, float value) override;
    void AddGameSpecificAction(const std::string& name, int count) override;

private:
    void OnHeartbeatDataReady(HeartbeatData data);
    void ClearStatistics();

    Adapters<IAnalyticsHeartbeats> _heartbeatListeners;
    OrderedMap<std::string, float> _currencyIncomes, _currencyExpenses;
    OrderedMap<std::string, int> _gameActions;
    const HeartbeatCurrentValues* _currentValues = nullptr;
    Ref<GameObject> _parentSceneObject;
    Ref<HeartbeatsCounter> _heartbeatsCounter;
    float _heartbeatsInterval = 0;
    bool _isCollectingEnabled = false;
    const IUserAnalyticsInfo* _userInfo = nullptr;
};

} // namespace dravelund::TollwickSDK

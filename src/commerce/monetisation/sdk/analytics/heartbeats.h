#pragma once

#include "commerce/monetisation/sdk/analytics/i_analytics.h"

namespace dravelund::TollwickSDK {

// Values that each heartbeat reads as they stand, by name.
struct HeartbeatCurrentValues {
    using Getter = std::function<std::optional<float>()>;

    OrderedMap<std::string, Getter> Getters;
};

// What the player has done since the last heartbeat. Times are in seconds.
struct HeartbeatData {
    OrderedMap<std::string, float> IncomeValues, ExpensesValues;
    OrderedMap<std::string, int> GameSpecificActions;
    float Distance = 0; // In screens.
    float TouchTime = 0, NonTouchTime = 0, NonGameTime = 0;
    int TouchCount = 0;
    DateTime StartTime;
};

// Sends a sample of the player's activity after each interval of play. Time out of focus does not count towards it.
class HeartbeatService : public Owner {
public:
    void RegisterHeartbeatListener(IAnalytics& analytics) { _heartbeatListeners.push_back(&analytics); }
    // Only if somebody listens.
    void StartCollecting();
    // A change drops what has been gathered.
    void SetCollectingEnabled(bool enabled);

    void AddCurrencyIncome(const std::string& name, float value) { _data.IncomeValues[name] += value; }
    void AddCurrencyExpense(const std::string& name, float value) { _data.ExpensesValues[name] += value; }
    void AddGameSpecificAction(const std::string& name, int count) { _data.GameSpecificActions[name] += count; }

private:
    Routine Collect();
    void CountFrame();
    void SendHeartbeat() const;

    std::vector<IAnalytics*> _heartbeatListeners;
    HeartbeatData _data;
    bool _isCollectingEnabled = false;
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "backends/analytics/properties.h"

namespace dravelund::TollwickSDK {

// What every game tells the publisher: levels, screens, the shop and the economy. With analytics off, they do nothing.
namespace CommonEvents {

void NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data = {});
void NotifyLevelContinue(int level, const std::string& levelId, const AnalyticsProperties& data = {});
void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const AnalyticsProperties& data = {});
void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber = {},
                    const AnalyticsProperties& parameters = {});
void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                      std::optional<int> levelNumber = {}, const AnalyticsProperties& parameters = {});

void LogStoreShow();
void LogOfferShow(const std::string& offerType, const std::string& offerName, const std::string& productName);

// These go out with the next heartbeat. A blank name is ignored, and a second getter replaces the first.
void AddCurrentCurrencyValue(const std::string& name, std::function<std::optional<float>()> getter);
void AddCurrencyIncome(const std::string& name, float value);
void AddCurrencyExpense(const std::string& name, float value);
void SetGameSpecificAction(const std::string& name, int count);

} // namespace CommonEvents

} // namespace dravelund::TollwickSDK

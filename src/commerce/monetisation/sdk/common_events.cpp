/*
 * Passes the game's events to the analytics services bound in the service locator, and drops an
 * event whose service is not bound. The reporting functions pack their arguments and go through
 * Call, which looks the service up with Find and invokes the given member on it. Find keeps what
 * it found in one Found per application, in the slot that Kept picks by type. A currency getter is
 * not sent but stored in HeartbeatCurrentValues under its name.
 */
#include "commerce/monetisation/sdk/common_events.h"

#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/analytics/heartbeats.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/per_application.h"
#include "engine/base/strings.h"

namespace dravelund::TollwickSDK {

namespace CommonEvents {
namespace {

// Each kept once found, for the application's life.
struct Found {
    IAnalyticsInAppPurchasesService* _analyticsInAppPurchasesService = nullptr;
    IAnalyticsGameService* _analyticsGameService = nullptr;
    IHeartbeatService* _heartbeatService = nullptr;
    HeartbeatCurrentValues* _heartbeatCurrentValues = nullptr;
};

// Has no body here, so a service type without a specialisation below fails to link. The result is
// a reference to the pointer, which lets Find fill the slot.
template <class Service>
Service*& Kept();
template <>
IAnalyticsInAppPurchasesService*& Kept() {
    return PerApplication<Found>()._analyticsInAppPurchasesService;
}
template <>
IAnalyticsGameService*& Kept() {
    return PerApplication<Found>()._analyticsGameService;
}
template <>
IHeartbeatService*& Kept() {
    return PerApplication<Found>()._heartbeatService;
}
template <>
HeartbeatCurrentValues*& Kept() {
    return PerApplication<Found>()._heartbeatCurrentValues;
}

// Null while its module is off.
template <class Service>
Service* Find() {
    Service*& service = Kept<Service>();
    // A miss is not remembered: the look-up runs again at the next call, so a service bound later
    // is still found. A found pointer is not looked up again.
    if (!service) service = GetServiceLocator().Resolve<Service>();
    return service;
}

template <class Service, class Method, class... Args>
void Call(Method method, const Args&... args) {
    if (Service* service = Find<Service>()) std::invoke(method, *service, args...);
}

} // namespace

void NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data) {
    Call<IAnalyticsGameService>(&IAnalyticsGameService::NotifyLevelStart, LevelReport{level, levelId, data});
}

void NotifyLevelContinue(int level, const std::string& levelId, const AnalyticsProperties& data) {
    Call<IAnalyticsGameService>(&IAnalyticsGameService::NotifyLevelContinue, LevelReport{level, levelId, data});
}

// The outcome travels beside the LevelReport, because starting and continuing a level use the same
// type and have none.
void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const AnalyticsProperties& data) {
    Call<IAnalyticsGameService>(&IAnalyticsGameService::NotifyLevelCompleted, LevelReport{level, levelId, data},
                                completed);
}

void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                    const AnalyticsProperties& parameters) {
    // Showing a screen involves no action, so that member stays empty; SendScreenAction fills it.
    Call<IAnalyticsGameService>(&IAnalyticsGameService::SendScreenShow,
                                ScreenReport{screenName, std::nullopt, levelNumber, parameters});
}

void SendScreenAction(const std::string& screenName, const std::string& screenAction, std::optional<int> levelNumber,
                      const AnalyticsProperties& parameters) {
    Call<IAnalyticsGameService>(&IAnalyticsGameService::SendScreenAction,
                                ScreenReport{screenName, screenAction, levelNumber, parameters});
}

void LogStoreShow() {
    Call<IAnalyticsInAppPurchasesService>(&IAnalyticsInAppPurchasesService::LogStoreShow);
}

void LogOfferShow(const std::string& offerType, const std::string& offerName, const std::string& productName) {
    Call<IAnalyticsInAppPurchasesService>(&IAnalyticsInAppPurchasesService::LogOfferShow, offerType, offerName,
                                          productName);
}

void AddCurrentCurrencyValue(const std::string& name, std::function<std::optional<float>()> getter) {
    auto* values = Find<HeartbeatCurrentValues>();
    // Trimming serves only the test for a blank name. The key is stored as given, so "gold" and "
    // gold" are two entries. An empty function is refused, since calling one throws.
    if (values && getter && !Trim(name).empty()) values->Getters[name] = std::move(getter);
}

void AddCurrencyIncome(const std::string& name, float value) {
    if (!Trim(name).empty()) Call<IHeartbeatService>(&IHeartbeatService::AddCurrencyIncome, name, value);
}

void AddCurrencyExpense(const std::string& name, float value) {
    if (!Trim(name).empty()) Call<IHeartbeatService>(&IHeartbeatService::AddCurrencyExpense, name, value);
}

void SetGameSpecificAction(const std::string& name, int count) {
    if (!Trim(name).empty()) Call<IHeartbeatService>(&IHeartbeatService::AddGameSpecificAction, name, count);
}

} // namespace CommonEvents

} // namespace dravelund::TollwickSDK

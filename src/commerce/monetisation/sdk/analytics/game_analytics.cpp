/*
 * Carries level and screen reports from the game to the back ends. AnalyticsGameService passes
 * each report to its adapters, and each adapter decides by its own rules whether to send it, under
 * which name and with which properties. The service also keeps the last completed level, in memory
 * and in the preferences, which adapters read back to hold off repeats. That value must change
 * only after the adapters have been called.
 */
#include "commerce/monetisation/sdk/analytics/game_analytics.h"

#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/heartbeats.h"
#include "commerce/monetisation/sdk/core/logger.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/strings.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

// Read once when the service is constructed and written at each completion.
constexpr const char* LastLevelKey = "CurrentNotifiedLevelCompleteKey";

// By default the legacy event system lifts the check against repeats; AppMetricaAnalyticsGame
// lifts it in either system.
bool AbstractAnalyticsGame::IgnoreLastNotifiedLevelCompleteValue() const {
    return analyticsGameService.IsLegacyEventSystemEnabled();
}

void AbstractAnalyticsGame::NotifyLevelStart(const LevelReport& report) {
    if (IsNotified(report.Level)) analytics.SendEvent(GetLevelStartEventName(report.Level), LevelProperties(report));
}

// The checks run from the level filter to failures to repeats. With 10 as the last completed
// level, a milestone adapter outside the legacy system drops 10, ignores 12 as no multiple of 5,
// and sends 15.
void AbstractAnalyticsGame::NotifyLevelCompleted(const LevelReport& report, bool completed) {
    if (!IsNotified(report.Level)) return;
    if (!completed && !IsSendFailedLevelEventsEnabled()) return;
    if (!IgnoreLastNotifiedLevelCompleteValue() &&
        analyticsGameService.LastNotifiedLevelCompleteValue() >= report.Level)
        return;
    analytics.SendEvent(GetLevelCompleteEventName(report.Level, completed), LevelProperties(report));
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int /*level*/, bool completed) const {
    return !completed && IsSendFailedLevelEventsEnabled() ? LevelFailEventName() : LevelCompleteEventName();
}

AnalyticsProperties AppMetricaAnalyticsGame::LevelProperties(const LevelReport& report) const {
    using Parameters = HessaryConstants::Parameters;
    // A blank id is replaced by the number, so level 7 without an id goes out with level_id "7".
    AnalyticsProperties properties{
        {Parameters::LevelNumber, report.Level},
        {Parameters::LevelId, Trim(report.LevelId).empty() ? ToText(report.Level) : report.LevelId}};
    for (const auto& [key, value] : report.Data) {
        // The adapter's own value wins and the clash is logged, so the event still goes out.
        if (properties.Contains(key))
            LogError("{0} already contain key {1}", TypeName(typeid(*this)), key);
        else
            properties.Add(key, value);
    }
    return properties;
}

void HessaryGame::SendScreen(const char* operation, const ScreenReport& report) {
    const std::string& screen = report.ScreenName;
    // Only a warning: the event is sent even without a level.
    if (!report.LevelNumber && (screen == "game" || screen == "win" || screen == "lose"))
        LogWarning("{0}: Please pass level argument for {1} screen!", operation, screen);

    AnalyticsProperties properties{{"screen", screen}};
    if (report.Action) properties.Add("action", *report.Action);
    for (const auto& [key, value] : report.Data)
        if (!properties.Contains(key)) properties.Add(key, value);
    // Assigned last and by index, so an explicit level number overrides one in the data. Without
    // it, the data's own stays.
    if (report.LevelNumber) properties[HessaryConstants::Parameters::LevelNumber] = *report.LevelNumber;
    // The name depends on whether the report has an action, not on which method was called.
    analytics.SendEvent(report.Action ? "screen_action" : "screen_show", properties);
}

// The completed flag isn't needed, as milestone adapters turn failures away before asking for a
// name.
template <class Constants>
std::string MilestoneAnalyticsGame<Constants>::GetLevelCompleteEventName(int level, bool /*completed*/) const {
    return LevelCompleteEventName() + ToText(level);
}

// The member above is defined in a source file, so each set of constants must be instantiated here
// or its users won't link.
template class MilestoneAnalyticsGame<FirebaseConstants>;
template class MilestoneAnalyticsGame<AppsFlyerConstants>;

AnalyticsGameService::AnalyticsGameService() : _currentNotifiedLevelCompleteValue(PlayerPrefs::GetInt(LastLevelKey)) {}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::unique_ptr<IAnalyticsHeartbeats> adapter) const {
    // Without a heartbeat service the adapter is never moved on, and is destroyed when this
    // returns.
    if (auto* heartbeats = GetServiceLocator().Resolve<IHeartbeatService>())
        heartbeats->RegisterHeartbeatListener(std::move(adapter));
}

void AnalyticsGameService::StartHeartbeatsCollecting() const {
    if (auto* heartbeats = GetServiceLocator().Resolve<IHeartbeatService>()) heartbeats->StartCollecting();
}

// Looked up at each call, because the settings are bound only when the installer's Initialize
// runs. Until then the answer is no.
bool AnalyticsGameService::IsLegacyEventSystemEnabled() const {
    const auto* settings = GetServiceLocator().Resolve<IAnalyticsManagerSettings>();
    return settings && settings->UseLegacyEventSystem();
}

void AnalyticsGameService::NotifyLevelStart(const LevelReport& report) {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelStart, report);
    // Raised once the adapters have been called, even if none of them sent anything.
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelContinue(const LevelReport& report) {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelContinue, report);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelCompleted(const LevelReport& report, bool completed) {
    // The adapters go first, since they compare against the previous completion. If level 5 were
    // stored before the call, a milestone adapter would find 5 >= 5 and drop it.
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelCompleted, report, completed);
    // A failure leaves the stored level as it was, so a later win at that level can still be
    // reported.
    if (completed) {
        _currentNotifiedLevelCompleteValue = report.Level;
        PlayerPrefs::SetInt(LastLevelKey, report.Level);
    }
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::SendScreenShow(const ScreenReport& report) {
    _analyticsGame.Call(&IAnalyticsGame::SendScreenShow, report);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::SendScreenAction(const ScreenReport& report) {
    _analyticsGame.Call(&IAnalyticsGame::SendScreenAction, report);
    OnAnyEventSent.Raise();
}

} // namespace dravelund::TollwickSDK

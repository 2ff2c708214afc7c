#include "commerce/monetisation/sdk/analytics/game_analytics.h"

#include "commerce/monetisation/sdk/core/logger.h"
#include "engine/base/strings.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

constexpr const char* LastLevelKey = "CurrentNotifiedLevelCompleteKey";

void AppMetricaAnalyticsGame::Send(const char* eventName, const LevelReport& report) {
    AnalyticsProperties properties{{"level_number", report.Level},
                                   {"level_id", Trim(report.LevelId).empty() ? ToText(report.Level) : report.LevelId}};
    for (const auto& [key, value] : report.Data) {
        if (properties.Contains(key))
            LogError("{0} already contain key {1}", TypeName(typeid(*this)), key);
        else
            properties.Add(key, value);
    }
    _analytics.SendEvent(eventName, properties);
}

void HessaryGame::SendScreen(const ScreenReport& report) {
    const std::string& screen = report.ScreenName;
    if (!report.LevelNumber && (screen == "game" || screen == "win" || screen == "lose"))
        LogWarning("{0}: Please pass level argument for {1} screen!",
                   report.Action ? "SendScreenAction" : "SendScreenShow", screen);

    AnalyticsProperties properties{{"screen", screen}};
    if (report.Action) properties.Add("action", *report.Action);
    for (const auto& [key, value] : report.Data)
        if (!properties.Contains(key)) properties.Add(key, value);
    if (report.LevelNumber) properties["level_number"] = *report.LevelNumber;
    _analytics.SendEvent(report.Action ? "screen_action" : "screen_show", properties);
}

void MilestoneAnalyticsGame::NotifyLevelCompleted(const LevelReport& report, bool completed) {
    if (!completed || report.Level > MaxNotifyLevel || report.Level % NotifyEveryNEvent != 0) return;
    const bool sendsRepeats = Settings::Instance().Analytics.UseLegacyEventSystem;
    if (sendsRepeats || report.Level > AnalyticsGameService::LastNotifiedLevelCompleteValue())
        _analytics.SendEvent(Format("af_level_achieved{0}", report.Level), report.Data);
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() {
    return PlayerPrefs::GetInt(LastLevelKey);
}

void AnalyticsGameService::NotifyLevelStart(const LevelReport& report) const {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelStart, report);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelContinue(const LevelReport& report) const {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelContinue, report);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelCompleted(const LevelReport& report, bool completed) const {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelCompleted, report, completed);
    if (completed) PlayerPrefs::SetInt(LastLevelKey, report.Level);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::SendScreen(const ScreenReport& report) const {
    _analyticsGame.Call(&IAnalyticsGame::SendScreen, report);
    OnAnyEventSent.Raise();
}

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/analytics/i_analytics.h"

namespace dravelund::TollwickSDK {

struct LevelReport {
    int Level = 0;
    std::string LevelId;
    AnalyticsProperties Data;
};

struct ScreenReport {
    std::string ScreenName;
    std::optional<std::string> Action; // Without one, the screen has been shown.
    std::optional<int> LevelNumber;
    AnalyticsProperties Data;
};

// Reports levels and screens to one back end.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(const LevelReport&) {}
    virtual void NotifyLevelContinue(const LevelReport&) {}
    virtual void NotifyLevelCompleted(const LevelReport& report, bool completed) = 0;
    virtual void SendScreen(const ScreenReport&) {}
};

// For product analytics: every level, won or lost.
class AppMetricaAnalyticsGame : public IAnalyticsGame {
public:
    explicit AppMetricaAnalyticsGame(IAnalytics& analytics) : _analytics(analytics) {}

    void NotifyLevelStart(const LevelReport& report) override { Send("game_start_level", report); }
    void NotifyLevelContinue(const LevelReport& report) override { Send("game_continue_level", report); }
    void NotifyLevelCompleted(const LevelReport& report, bool completed) override {
        Send(completed ? "game_complete_level" : "game_fail_level", report);
    }

protected:
    IAnalytics& _analytics;

private:
    void Send(const char* eventName, const LevelReport& report);
};

// The same, and the screens too.
class HessaryGame : public AppMetricaAnalyticsGame {
public:
    using AppMetricaAnalyticsGame::AppMetricaAnalyticsGame;

    void SendScreen(const ScreenReport& report) override;
};

// For back ends that follow campaigns: a few early victories, each when it is first reached.
class MilestoneAnalyticsGame : public IAnalyticsGame {
public:
    static constexpr int NotifyEveryNEvent = 5, MaxNotifyLevel = 20;

    explicit MilestoneAnalyticsGame(IAnalytics& analytics) : _analytics(analytics) {}

    void NotifyLevelCompleted(const LevelReport& report, bool completed) override;

private:
    IAnalytics& _analytics;
};

class AnalyticsGameService {
public:
    // Kept in the preferences.
    static int LastNotifiedLevelCompleteValue();

    void AddAnalyticsGame(std::unique_ptr<IAnalyticsGame> adapter) { _analyticsGame.Add(std::move(adapter)); }

    void NotifyLevelStart(const LevelReport& report) const;
    void NotifyLevelContinue(const LevelReport& report) const;
    void NotifyLevelCompleted(const LevelReport& report, bool completed) const;
    void SendScreen(const ScreenReport& report) const;

    Event<> OnAnyEventSent;

private:
    Adapters<IAnalyticsGame> _analyticsGame;
};

// Reports what the shop has shown, to the back ends that want to know.
class AnalyticsInAppPurchasesService {
public:
    void AddAnalyticsInAppPurchases(IAnalytics& analytics) { _analytics.push_back(&analytics); }

    void LogStoreShow() const { Send("iap_open_store", {}); }
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) const {
        Send("iap_offer", {{"type_offer", offerType}, {"offer_name", offerName}, {"product", productName}});
    }

private:
    void Send(const char* eventName, const AnalyticsProperties& properties) const;

    std::vector<IAnalytics*> _analytics;
};

} // namespace dravelund::TollwickSDK

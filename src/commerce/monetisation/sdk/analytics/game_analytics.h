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

// Tells one back end what the shop has shown.
class AbstractAnalyticsInAppPurchases {
public:
    explicit AbstractAnalyticsInAppPurchases(IAnalytics& analytics) : _analytics(analytics) {}
    virtual ~AbstractAnalyticsInAppPurchases() = default;

    virtual void LogStoreShow() { _analytics.SendEvent("iap_open_store", {}); }
    virtual void LogOfferShow(const std::string& offerType, const std::string& offerName,
                              const std::string& productName) {
        _analytics.SendEvent("iap_offer",
                             {{"type_offer", offerType}, {"offer_name", offerName}, {"product", productName}});
    }

protected:
    IAnalytics& _analytics;
};

class HessaryInAppPurchases : public AbstractAnalyticsInAppPurchases {
public:
    using AbstractAnalyticsInAppPurchases::AbstractAnalyticsInAppPurchases;
};

// The attribution and game-analytics back ends take purchases from their own clients, not the shop's views.
class AppsFlyerAnalyticsInAppPurchases : public AbstractAnalyticsInAppPurchases {
public:
    using AbstractAnalyticsInAppPurchases::AbstractAnalyticsInAppPurchases;

    void LogStoreShow() override {}
    void LogOfferShow(const std::string&, const std::string&, const std::string&) override {}
};

class GameAnalyticsInAppPurchases : public AbstractAnalyticsInAppPurchases {
public:
    using AbstractAnalyticsInAppPurchases::AbstractAnalyticsInAppPurchases;

    void LogStoreShow() override {}
    void LogOfferShow(const std::string&, const std::string&, const std::string&) override {}
};

// Reports what the shop has shown, to the back ends that want to know.
class AnalyticsInAppPurchasesService {
public:
    void AddAnalyticsInAppPurchases(std::unique_ptr<AbstractAnalyticsInAppPurchases> adapter) {
        _analyticsInAppPurchases.Add(std::move(adapter));
    }

    void LogStoreShow() const { _analyticsInAppPurchases.Call(&AbstractAnalyticsInAppPurchases::LogStoreShow); }
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) const {
        _analyticsInAppPurchases.Call(&AbstractAnalyticsInAppPurchases::LogOfferShow, offerType, offerName,
                                      productName);
    }

    template <class Adapter>
    bool Has() const {
        return _analyticsInAppPurchases.template Has<Adapter>();
    }

private:
    Adapters<AbstractAnalyticsInAppPurchases> _analyticsInAppPurchases;
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/analytics/backend_constants.h"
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

    virtual void NotifyLevelStart(const LevelReport& report) = 0;
    virtual void NotifyLevelContinue(const LevelReport& report) = 0;
    virtual void NotifyLevelCompleted(const LevelReport& report, bool completed) = 0;
    virtual void SendScreenShow(const ScreenReport& report) = 0;
    virtual void SendScreenAction(const ScreenReport& report) = 0;
};

class IAnalyticsHeartbeats;

// The game adapters of every back end that has started, and the heartbeats that go with them.
class IAnalyticsGameService : public IAnalyticsGame {
public:
    virtual void AddAnalyticsGame(std::unique_ptr<IAnalyticsGame> adapter) = 0;
    // The heartbeats go with the game's events, through the heartbeat service.
    virtual void AddAnalyticsHeartbeat(std::unique_ptr<IAnalyticsHeartbeats> adapter) const = 0;
    virtual void StartHeartbeatsCollecting() const = 0;

    // The last level reported completed, kept in the preferences.
    virtual int LastNotifiedLevelCompleteValue() const = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;

    Event<> OnAnyEventSent;
};

// The rules every back end's levels follow: only every Nth level up to a highest, failures only where the back end
// takes them, and, unless told otherwise, each completion only once it goes past the last one reported.
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    AbstractAnalyticsGame(IAnalytics& analytics, const IAnalyticsGameService& analyticsGameService)
        : analytics(analytics), analyticsGameService(analyticsGameService) {}

    void NotifyLevelStart(const LevelReport& report) override;
    void NotifyLevelContinue(const LevelReport&) override {}
    void NotifyLevelCompleted(const LevelReport& report, bool completed) override;
    void SendScreenShow(const ScreenReport&) override {}
    void SendScreenAction(const ScreenReport&) override {}

protected:
    virtual bool IgnoreLastNotifiedLevelCompleteValue() const;
    virtual bool IsSendFailedLevelEventsEnabled() const = 0;
    virtual std::string LevelStartEventName() const = 0;
    virtual std::string LevelCompleteEventName() const = 0;
    virtual std::string LevelFailEventName() const = 0;
    virtual int NotifyEveryNEvent() const = 0;
    virtual int MaxNotifyLevel() const = 0;

    virtual std::string GetLevelStartEventName(int /*level*/) const { return LevelStartEventName(); }
    virtual std::string GetLevelCompleteEventName(int level, bool completed) const;
    // What a level goes out with.
    virtual AnalyticsProperties LevelProperties(const LevelReport& report) const { return report.Data; }

    IAnalytics& analytics;
    const IAnalyticsGameService& analyticsGameService;

private:
    bool IsNotified(int level) const { return level <= MaxNotifyLevel() && level % NotifyEveryNEvent() == 0; }
};

// For product analytics: every level, started, continued, won or lost, with its number and id.
class AppMetricaAnalyticsGame : public AbstractAnalyticsGame {
public:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

    void NotifyLevelContinue(const LevelReport& report) override {
        analytics.SendEvent(HessaryConstants::Events::GameContinueLevel, LevelProperties(report));
    }

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override { return HessaryConstants::Events::GameStartLevel; }
    std::string LevelCompleteEventName() const override { return HessaryConstants::Events::GameCompleteLevel; }
    std::string LevelFailEventName() const override { return HessaryConstants::Events::GameFailLevel; }
    int NotifyEveryNEvent() const override { return 1; }
    int MaxNotifyLevel() const override { return std::numeric_limits<int>::max(); }
    AnalyticsProperties LevelProperties(const LevelReport& report) const override;
};

// The same, and the screens too.
class HessaryGame : public AppMetricaAnalyticsGame {
public:
    using AppMetricaAnalyticsGame::AppMetricaAnalyticsGame;

    void SendScreenShow(const ScreenReport& report) override { SendScreen("SendScreenShow", report); }
    void SendScreenAction(const ScreenReport& report) override { SendScreen("SendScreenAction", report); }

private:
    void SendScreen(const char* operation, const ScreenReport& report);
};

// For back ends that follow campaigns: a few early victories, each under its own name. Starts are not theirs.
template <class Constants>
class MilestoneAnalyticsGame : public AbstractAnalyticsGame {
public:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

    void NotifyLevelStart(const LevelReport&) override {}

protected:
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return {}; }
    // Both campaign back ends take it under the one name.
    std::string LevelCompleteEventName() const override { return FirebaseConstants::Events::LevelAchieved; }
    std::string LevelFailEventName() const override { return {}; }
    int NotifyEveryNEvent() const override { return 5; }
    int MaxNotifyLevel() const override { return Constants::MaxNotifyLevel; }
    std::string GetLevelCompleteEventName(int level, bool completed) const override;
};

class FirebaseAnalyticsGame : public MilestoneAnalyticsGame<FirebaseConstants> {
public:
    using MilestoneAnalyticsGame::MilestoneAnalyticsGame;
};

class AppsFlyerAnalyticsGame : public MilestoneAnalyticsGame<AppsFlyerConstants> {
public:
    using MilestoneAnalyticsGame::MilestoneAnalyticsGame;
};

class AnalyticsGameService final : public IAnalyticsGameService {
public:
    AnalyticsGameService();

    void AddAnalyticsGame(std::unique_ptr<IAnalyticsGame> adapter) override { _analyticsGame.Add(std::move(adapter)); }
    void AddAnalyticsHeartbeat(std::unique_ptr<IAnalyticsHeartbeats> adapter) const override;
    void StartHeartbeatsCollecting() const override;

    void NotifyLevelStart(const LevelReport& report) override;
    void NotifyLevelContinue(const LevelReport& report) override;
    void NotifyLevelCompleted(const LevelReport& report, bool completed) override;
    void SendScreenShow(const ScreenReport& report) override;
    void SendScreenAction(const ScreenReport& report) override;

    int LastNotifiedLevelCompleteValue() const override { return _currentNotifiedLevelCompleteValue; }
    bool IsLegacyEventSystemEnabled() const override;

private:
    Adapters<IAnalyticsGame> _analyticsGame;
    int _currentNotifiedLevelCompleteValue;
};

// Tells one back end what the shop has shown.
class IAnalyticsInAppPurchases {
public:
    virtual ~IAnalyticsInAppPurchases() = default;

    virtual void LogStoreShow() = 0;
    virtual void LogOfferShow(const std::string& offerType, const std::string& offerName,
                              const std::string& productName) = 0;
};

class AbstractAnalyticsInAppPurchases : public IAnalyticsInAppPurchases {
public:
    explicit AbstractAnalyticsInAppPurchases(IAnalytics& analytics) : _analytics(analytics) {}

    void LogStoreShow() override { _analytics.SendEvent("iap_open_store", {}); }
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) override {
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
class IAnalyticsInAppPurchasesService {
public:
    virtual ~IAnalyticsInAppPurchasesService() = default;

    virtual void AddAnalyticsInAppPurchases(std::unique_ptr<IAnalyticsInAppPurchases> adapter) = 0;
    virtual void LogStoreShow() const = 0;
    virtual void LogOfferShow(const std::string& offerType, const std::string& offerName,
                              const std::string& productName) const = 0;
};

class AnalyticsInAppPurchasesService final : public IAnalyticsInAppPurchasesService {
public:
    void AddAnalyticsInAppPurchases(std::unique_ptr<IAnalyticsInAppPurchases> adapter) override {
        _analyticsInAppPurchases.Add(std::move(adapter));
    }

    void LogStoreShow() const override { _analyticsInAppPurchases.Call(&IAnalyticsInAppPurchases::LogStoreShow); }
    void LogOfferShow(const std::string& offerType, const std::string& offerName,
                      const std::string& productName) const override {
        _analyticsInAppPurchases.Call(&IAnalyticsInAppPurchases::LogOfferShow, offerType, offerName, productName);
    }

    template <class Adapter>
    bool Has() const {
        return _analyticsInAppPurchases.template Has<Adapter>();
    }

private:
    Adapters<IAnalyticsInAppPurchases> _analyticsInAppPurchases;
};

} // namespace dravelund::TollwickSDK

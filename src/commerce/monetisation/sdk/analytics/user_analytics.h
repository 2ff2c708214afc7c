#pragma once

#include "commerce/monetisation/sdk/analytics/i_analytics.h"

namespace dravelund::TollwickSDK {

struct CmpInfo;
struct TollwickInitInfo;

// Reports the device, the returns from the background, consent choices and the SDK's start-up to one back end.
class AbstractUserAnalytics {
public:
    explicit AbstractUserAnalytics(IAnalytics& analytics) : _analytics(analytics) {}
    virtual ~AbstractUserAnalytics() = default;

    void SendUserInfo(const AnalyticsProperties& properties) { _analytics.SendEvent("application_start", properties); }
    void SendAppBackground() { _backgroundTimestamp = DateTime::UtcNow(); }
    void SendAppForeground();
    virtual void SendTollwickSdkInited(const TollwickInitInfo& info) = 0;
    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;

protected:
    IAnalytics& _analytics;

private:
    std::optional<DateTime> _backgroundTimestamp;
};

class HessaryUser : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;

    void SendTollwickSdkInited(const TollwickInitInfo& info) override;
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

// Knows where the install came from.
class IConversionSource : public Owner {
public:
    virtual std::string ServiceName() const = 0;

    Event<const AnalyticsProperties&> OnConversionDataReceived;
};

class AnalyticsUserService : public Owner {
public:
    AnalyticsUserService();

    // The SDK has started and timed itself. The game starts its own analytics on this.
    static Event<>& OnTollwickInitInfoReadyEvent();

    void AddAnalyticsUser(std::unique_ptr<AbstractUserAnalytics> adapter) { _analyticsUsers.Add(std::move(adapter)); }
    void AddAnalyticsConversion(IAnalytics& analytics) { _analyticsConversion.push_back(&analytics); }
    void RegisterConversionSource(IConversionSource& source);

    void SendUserInfo() const;
    void SendCmpClosed(const CmpInfo& info) const { _analyticsUsers.Call(&AbstractUserAnalytics::SendCmpClosed, info); }
    void SendTryShowUpdateCmp(int formNumber) const {
        _analyticsUsers.Call(&AbstractUserAnalytics::SendTryShowUpdateCmp, formNumber);
    }

private:
    Adapters<AbstractUserAnalytics> _analyticsUsers;
    std::vector<IAnalytics*> _analyticsConversion;
};

} // namespace dravelund::TollwickSDK

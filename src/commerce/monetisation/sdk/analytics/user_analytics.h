#pragma once

#include "backends/device_profile.h"
#include "commerce/monetisation/sdk/analytics/i_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"

namespace dravelund::TollwickSDK {

class ICmpInfo;
class ITollwickInitInfo;

// The device as the analytics describe it to every back end as the application starts.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;

    virtual AnalyticsProperties Properties() const = 0;
    // What the consent platform stored, 1 where the GDPR applies and 0 where not; nothing before it has said.
    virtual std::optional<int> IsGdprZone() const = 0;
    // As they stand now.
    virtual std::string ScreenOrientation() const = 0;
    virtual float BatteryLevel() const = 0;
    virtual std::string BatteryStatus() const = 0;
};

// Reads what never changes as it is made, and the rest, such as the battery and free space, as it is asked.
class UserAnalyticsInfo final : public IUserAnalyticsInfo {
public:
    UserAnalyticsInfo();

    AnalyticsProperties Properties() const override;
    std::optional<int> IsGdprZone() const override;
    std::string ScreenOrientation() const override;
    float BatteryLevel() const override;
    std::string BatteryStatus() const override;

private:
    DeviceProfile _device;
};

// Reports the device, the returns from the background, consent choices and the SDK's start-up to one back end.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;

    virtual void SendUserInfo(const AnalyticsProperties& properties) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendTollwickSdkInited(const ITollwickInitInfo& info) = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

class AbstractUserAnalytics : public IAnalyticsUser {
public:
    static constexpr const char* UserInfoEventName = "application_start";

    explicit AbstractUserAnalytics(IAnalytics& analytics) : _analytics(analytics) {}

    void SendUserInfo(const AnalyticsProperties& properties) override {
        _analytics.SendEvent(UserInfoEventName, properties);
    }
    void SendAppBackground() override { _backgroundTimestamp = DateTime::UtcNow(); }
    void SendAppForeground() override;

protected:
    IAnalytics& _analytics;

private:
    std::optional<DateTime> _backgroundTimestamp;
};

class HessaryUser : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;

    void SendTollwickSdkInited(const ITollwickInitInfo& info) override;
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

// Tells one back end where the install came from.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const std::string& serviceName, const AnalyticsProperties& data) = 0;
};

class AbstractAnalyticsConversion : public IAnalyticsConversion {
public:
    static constexpr const char* ConversionEventName = "conversion_info";
    // Names the service that knew it.
    static constexpr const char* ServiceParameter = "_service";

    explicit AbstractAnalyticsConversion(IAnalytics& analytics) : _analytics(analytics) {}

    void SendConversion(const std::string& serviceName, const AnalyticsProperties& data) override;

private:
    IAnalytics& _analytics;
};

class HessaryConversion : public AbstractAnalyticsConversion {
public:
    using AbstractAnalyticsConversion::AbstractAnalyticsConversion;
};

// Knows where the install came from.
class IConversionSource {
public:
    virtual ~IConversionSource() = default;
    virtual std::string ServiceName() const = 0;

    Event<const AnalyticsProperties&> OnConversionDataReceived;
};

// The user adapters of every back end that has started, and the sources that know where the install came from.
class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;

    virtual void AddAnalyticsUser(std::unique_ptr<IAnalyticsUser> adapter) = 0;
    virtual void AddAnalyticsConversion(std::unique_ptr<IAnalyticsConversion> adapter) = 0;
    // A source given twice is heard once.
    virtual void RegisterConversionSource(IConversionSource& source) = 0;

    virtual void SendUserInfo() const = 0;
    virtual void SendCmpClosed(const ICmpInfo& info) const = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) const = 0;
};

class AnalyticsUserService final : public IAnalyticsUserService, public IResolvable, public Owner {
public:
    AnalyticsUserService();

    // The SDK has started and timed itself. The game starts its own analytics on this.
    static Event<>& OnTollwickInitInfoReadyEvent();

    void ResolveDependencies(ServiceLocator& locator) override;

    void AddAnalyticsUser(std::unique_ptr<IAnalyticsUser> adapter) override { _analyticsUsers.Add(std::move(adapter)); }
    void AddAnalyticsConversion(std::unique_ptr<IAnalyticsConversion> adapter) override {
        _analyticsConversion.Add(std::move(adapter));
    }
    void RegisterConversionSource(IConversionSource& source) override;

    void SendUserInfo() const override;
    void SendCmpClosed(const ICmpInfo& info) const override {
        _analyticsUsers.Call(&IAnalyticsUser::SendCmpClosed, info);
    }
    void SendTryShowUpdateCmp(int formNumber) const override {
        _analyticsUsers.Call(&IAnalyticsUser::SendTryShowUpdateCmp, formNumber);
    }

private:
    Adapters<IAnalyticsUser> _analyticsUsers;
    Adapters<IAnalyticsConversion> _analyticsConversion;
    std::vector<IConversionSource*> _conversionSources;
    const IUserAnalyticsInfo* _userAnalyticsInfo = nullptr;
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/advertising/ad_action_params.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

// One mediation's ads of one kind, as its controller hears them: each stage on its own event.
class IEventAds {
public:
    virtual ~IEventAds() = default;

    Event<const IAdActionParams&> OnImpressionDataReceive;
    Event<const IAdActionParams&> OnAdRequested;
    // A load ended, with its result.
    Event<const IAdActionParams&> OnAdRespond;
    Event<const IAdActionParams&> OnAdTryShow;
    // A try to show ended, with its result.
    Event<const IAdActionParams&> OnAdOpened;
    Event<const IAdActionParams&> OnAdClosed;
    Event<const IAdActionParams&> OnAdClick;
    Event<const IAdActionParams&> OnAdFullyWatch;
    // The game wanted one here; NotAvailable when there was none.
    Event<const IAdActionParams&> OnAdNeeded;

    virtual AdType Type() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual void AdNeeded(const std::string& placement) = 0;
};

// A module's own start, once its mediation is ready.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;

    virtual void Initialize() = 0;
};

// What every module does with the stages it reports: it remembers the creative it loaded, tells the creative it shows,
// and gives a close its result.
class EventAdsImplementor : public Owner, public virtual IEventAds, public IResolvable {
public:
    virtual void Invoke_OnAdRequested(AbstractAdActionParams params);
    // With the creative that was loaded last.
    virtual void Invoke_OnAdTryShow(AbstractAdActionParams params);
    virtual void Invoke_OnAdClick(AbstractAdActionParams params);
    void ResolveDependencies(ServiceLocator& locator) override;
    virtual void Invoke_OnImpressionDataReceive(AbstractAdActionParams params);
    virtual void Invoke_OnAdRespond(AbstractAdActionParams params);
    virtual void Invoke_OnAdShow(AbstractAdActionParams params);
    // Success when the ad was watched to the end.
    virtual void Invoke_OnAdHide(AbstractAdActionParams params);
    virtual void Invoke_OnAdFullyWatch(AbstractAdActionParams params);
    virtual void Invoke_OnAdNeeded(AbstractAdActionParams params);
    void AdNeeded(const std::string& placement) override;

protected:
    // A record of this module's mediation and kind.
    AbstractAdActionParams CreateAdActionParameters(AdActionResultType result) const;
    AbstractAdActionParams CreateAdActionParameters(const std::string& placement, AdActionResultType result) const;

    bool IsFullyWatched() const { return _isFullyWatched; }
    const std::string& CachedPlacement() const { return _cachedPlacement; }
    void SetCachedPlacement(std::string placement) { _cachedPlacement = std::move(placement); }
    // Reports the close, with `unwatched` as its result unless the ad was watched to the end.
    void Close(AbstractAdActionParams params, AdActionResultType unwatched);

private:
    bool _isFullyWatched = false;
    std::string _cachedPlacement;
    std::string _lastLoadedCreativeId, _shownCreativeId;
};

class IInterstitial : public virtual IEventAds {
public:
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

class IRewardedVideo : public virtual IEventAds {
public:
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
};

class IBanner : public virtual IEventAds {
public:
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
};

class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
public:
    AdType Type() const override { return AdType::Interstitial; }
    // Whether an ad was cached is news to analytics.
    void Invoke_OnAdNeeded(AbstractAdActionParams params) override;

protected:
    virtual void SetIsInterstitialAvailable(bool isAvailable) = 0;
};

// Its close waits a little for the reward, which networks may send just after.
class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
public:
    AdType Type() const override { return AdType::RewardedVideo; }
    void Invoke_OnAdNeeded(AbstractAdActionParams params) override;
    // Skip unless the reward comes in time.
    void Invoke_OnAdHide(AbstractAdActionParams params) override;
    // Ends a waiting close at once.
    void Invoke_OnAdFullyWatch(AbstractAdActionParams params) override;

protected:
    virtual void SetIsVideoAvailable(bool isAvailable) = 0;

private:
    static constexpr double FullyWatchEventDelay = 0.5;

    Routine CloseAfterDelay();
    void ClosePending();

    RoutineHandle _fullyWatchWaiter;
    std::optional<AbstractAdActionParams> _pendingClose;
};

// A banner is shown once it has loaded, and its impressions follow the report of its showing.
class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    AdType Type() const override { return AdType::Banner; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    // Reports a show that was asked for before the banner had loaded.
    void Invoke_OnAdRespond(AbstractAdActionParams params) override;
    void Invoke_OnAdShow(AbstractAdActionParams params) override;
    void Invoke_OnImpressionDataReceive(AbstractAdActionParams params) override;

protected:
    void SetIsBannerReadyToShow(bool isReady) { _isBannerReadyToShow = isReady; }

private:
    static constexpr double ImpressionMaxWaitingThreshold = 0.5;

    Routine ReceiveImpression(AbstractAdActionParams params);

    double _lastSuccessfulResponseTime = 0; // Real time.
    bool _isBannerShown = false, _isBannerShowInvoked = false, _isBannerReadyToShow = false;
};

// A module of the mediation `Service`, which names it.
template <class Base, class Service>
class GenericAdModule : public Base {
public:
    void ResolveDependencies(ServiceLocator& locator) override {
        Base::ResolveDependencies(locator);
        AdvertisingService = locator.Resolve<Service>();
    }
    std::string ServiceName() const override { return AdvertisingService ? AdvertisingService->ServiceName() : ""; }

protected:
    Service* AdvertisingService = nullptr;
};

template <class Service>
using GenericBannerModule = GenericAdModule<BannerModuleImplementor, Service>;
template <class Service>
using GenericInterstitialModule = GenericAdModule<InterstitialModuleImplementor, Service>;
template <class Service>
using GenericRewardedVideoModule = GenericAdModule<RewardedVideoModuleImplementor, Service>;

// An ad mediation, with a module for each kind of ad that is switched on.
class IAdvertisingService : public AbstractInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceVersion() const = 0;
    // What keeps it from serving ads as it should, one line each, for developers. Names no key or id.
    virtual std::vector<std::string> ValidateIntegration() const = 0;

    // Owned by the locator.
    std::vector<EventAdsImplementor*> SupportedAdsModules;
};

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/advertising/ad_modules.h"

namespace dravelund::TollwickSDK {

// The ads of one kind, across the mediations that have started: the first that has one shows it. `Module` is the
// modules' interface of that kind.
template <class Module>
class AdvertisingController : public Owner {
public:
    struct AdvertisingServiceInfo {
        IAdvertisingService* Service;
        Module* AdModule;
    };

    // Takes each service's module of this kind, if it has one, as soon as that service has started.
    void Initialize(const std::vector<IAdvertisingService*>& services);

    bool IsShowing() const { return _shownModule != nullptr; }
    const std::string& Placement() const { return _advertisingPlacement; }
    void SetPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }

    // A load ended, with its result.
    Event<const IAdActionParams&> OnAdRespond;
    Event<const IAdActionParams&> OnAdRequested;
    Event<const IAdActionParams&> OnAdTryShow;
    // A try to show ended, with its result.
    Event<const IAdActionParams&> OnAdOpened;
    Event<const IAdActionParams&> OnAdClosed;
    Event<const IAdActionParams&> OnAdClick;
    Event<const IAdActionParams&> OnAdsFullyWatch;

protected:
    // Asks the entries in order, each told first that an ad was needed here, and stops at the first that has one.
    bool IsAvailable(AdvertisingServiceInfo*& entry, const std::string& placement);
    virtual bool IsModuleAvailable(const Module& module) const = 0;
    // The callback comes once: when the ad has closed or failed to show, or at once when there is none.
    void Show(const std::string& placement, AdResultCallback callback, void (Module::*show)(const std::string&));
    // Null when nothing shows.
    Module* StopShowing() { return std::exchange(_shownModule, nullptr); }

private:
    void Subscribe(Module& module);
    // One for each event of a module.
    void HandleImpressionDataReceive(const IAdActionParams& params);
    void HandleAdRequested(const IAdActionParams& params);
    void HandleAdRespond(const IAdActionParams& params);
    void HandleAdTryShow(const IAdActionParams& params);
    void HandleAdOpened(const IAdActionParams& params);
    void HandleAdClosed(const IAdActionParams& params);
    void HandleAdClick(const IAdActionParams& params);
    void HandleAdFullyWatch(const IAdActionParams& params);
    void HandleAdNeeded(const IAdActionParams& params);

    std::vector<AdvertisingServiceInfo> _advertisingServiceInfos;
    Module* _shownModule = nullptr;
    std::string _advertisingPlacement;
    AdResultCallback _advertisingHideCallback;
};

class InterstitialController final : public AdvertisingController<IInterstitial> {
public:
    bool IsInterstitialAvailable(AdvertisingServiceInfo*& entry, const std::string& placement) {
        return IsAvailable(entry, placement);
    }
    void ShowInterstitial(const std::string& placement, AdResultCallback callback) {
        Show(placement, std::move(callback), &IInterstitial::ShowInterstitial);
    }
    // An interstitial cannot be hidden: the callback gets an Error.
    void HideInterstitial(const AdResultCallback& callback);

private:
    bool IsModuleAvailable(const IInterstitial& module) const override { return module.IsInterstitialAvailable(); }
};

class RewardedVideoController final : public AdvertisingController<IRewardedVideo> {
public:
    bool IsRewardedVideoAvailable(AdvertisingServiceInfo*& entry, const std::string& placement) {
        return IsAvailable(entry, placement);
    }
    void ShowVideo(const std::string& placement, AdResultCallback callback) {
        Show(placement, std::move(callback), &IRewardedVideo::ShowVideo);
    }
    // A rewarded video cannot be hidden: the callback gets an Error.
    void HideRewardedVideo(const AdResultCallback& callback);

private:
    bool IsModuleAvailable(const IRewardedVideo& module) const override { return module.IsVideoAvailable(); }
};

class BannerController final : public AdvertisingController<IBanner> {
public:
    bool IsBannerAvailable(AdvertisingServiceInfo*& entry) { return IsAvailable(entry, Placement()); }
    void ShowBanner(const std::string& placement) { Show(placement, {}, &IBanner::ShowBanner); }
    // Success when a banner was showing, Error when none was.
    void HideBanner(const AdResultCallback& callback);

private:
    bool IsModuleAvailable(const IBanner& module) const override { return module.IsBannerAvailable(); }
};

// What the callback throws is logged, so that the game cannot stop the ads from reloading.
void Answer(const AdResultCallback& callback, AdActionResultType result);

} // namespace dravelund::TollwickSDK

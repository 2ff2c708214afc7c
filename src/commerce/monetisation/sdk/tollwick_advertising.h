#pragma once

#include "commerce/monetisation/sdk/advertising/ad_action_params.h"

namespace dravelund::TollwickSDK {

class IAdvertisingManager;
class ServiceLocator;

// The SDK's ads. With advertising switched off nothing is available, and a request logs an error and is not answered.
// One object of it serves the process: the advertising module makes it as it starts, and from then until it is
// disposed it tells each of the manager's stages on the events below.
class TollwickAdvertising : public Owner {
public:
    static constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    struct Events {
        Event<AdType> OnAdLoaded, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClicked, OnAdShowFailed;
        Event<> OnRewardedVideoAdRewarded;
    };

    explicit TollwickAdvertising(IAdvertisingManager& manager);
    // It tells nothing more.
    void Dispose() { Reset(); }

    static Events& On();
    // The process's one, bound in the locator, in place of any before it, which is disposed.
    static TollwickAdvertising& Create(ServiceLocator& locator, IAdvertisingManager& manager);

    // Asking also tells analytics that an ad was wanted there.
    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static bool IsVideoAdsShowing();
    // Where that type was last shown; empty without advertising.
    static std::string PlacementOf(AdType adType);
    static std::string RewardPlacement() { return PlacementOf(AdType::RewardedVideo); }
    static std::string InterstitialPlacement() { return PlacementOf(AdType::Interstitial); }
    static std::string BannerPlacement() { return PlacementOf(AdType::Banner); }

    static void ShowRewardVideo(const std::string& placement, AdResultCallback resultAction);
    static void ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction);
    static void DisplayBanner(const std::string& placement, AdResultCallback resultAction = {});
    static void HideBanner(const AdResultCallback& resultAction = {});
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    // Logs what keeps the mediations from serving ads as they should.
    static void ValidateIntegration();
};

} // namespace dravelund::TollwickSDK

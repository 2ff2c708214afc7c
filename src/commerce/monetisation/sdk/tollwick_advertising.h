#pragma once

#include "commerce/monetisation/sdk/advertising/ad_action_params.h"

namespace dravelund::TollwickSDK {

class IAdvertisingManager;

// The SDK's ads. With advertising switched off nothing is available, and a request logs an error and is not answered.
namespace TollwickAdvertising {

inline constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

struct Events {
    Event<AdType> OnAdLoaded, OnAdTryShow, OnAdOpened, OnAdClosed, OnAdClicked, OnAdShowFailed;
    Event<> OnRewardedVideoAdRewarded;
};

Events& On();
// Raises the facade's events on the manager's from now on, in place of any manager before.
void Attach(IAdvertisingManager& manager);

// Asking also tells analytics that an ad was wanted there.
bool IsAdAvailable(AdType adType, const std::string& placement);
bool IsVideoAdsShowing();
// Where that type was last shown; empty without advertising.
std::string PlacementOf(AdType adType);
inline std::string RewardPlacement() {
    return PlacementOf(AdType::RewardedVideo);
}
inline std::string InterstitialPlacement() {
    return PlacementOf(AdType::Interstitial);
}
inline std::string BannerPlacement() {
    return PlacementOf(AdType::Banner);
}

void ShowRewardVideo(const std::string& placement, AdResultCallback resultAction);
void ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction);
void DisplayBanner(const std::string& placement, AdResultCallback resultAction = {});
void HideBanner(const AdResultCallback& resultAction = {});
void LockAd(AdType adType, const std::string& reason);
void UnlockAd(AdType adType, const std::string& reason);
// Logs what keeps the mediations from serving ads as they should.
void ValidateIntegration();

} // namespace TollwickAdvertising

} // namespace dravelund::TollwickSDK

#include "commerce/monetisation/sdk/tollwick_advertising.h"

#include "commerce/monetisation/sdk/advertising/advertising_manager.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace TollwickAdvertising {
namespace {

// Kept once found, for the application's life.
struct Found {
    IAdvertisingManager* _advertisingManager = nullptr;
    // The announcing of the manager's stages.
    Owner _handlers;
};

// Complains at that level when there is none.
IAdvertisingManager* Manager(LogLevel complaint) {
    IAdvertisingManager*& manager = PerApplication<Found>()._advertisingManager;
    if (!manager) manager = GetServiceLocator().Resolve<IAdvertisingManager>();
    if (!manager) SdkLogger().Log(complaint, AdvertisingNotInitialisedMessage);
    return manager;
}

void Show(AdType adType, const std::string& placement, AdResultCallback resultAction) {
    if (auto* manager = Manager(LogLevel::Error))
        manager->TryShowAdByModule(adType, placement, std::move(resultAction));
}

} // namespace

Events& On() {
    return PerApplication<Events>();
}

void Attach(IAdvertisingManager& manager) {
    Owner& owner = PerApplication<Found>()._handlers;
    owner.Reset();
    manager.OnAdRespond.Subscribe(&owner, [](const IAdActionParams& params) {
        if (params.Succeeded()) On().OnAdLoaded.Raise(params.Type());
    });
    manager.OnAdTryShow.Subscribe(&owner, [](const IAdActionParams& params) { On().OnAdTryShow.Raise(params.Type()); });
    manager.OnAdOpened.Subscribe(&owner, [](const IAdActionParams& params) {
        (params.Succeeded() ? On().OnAdOpened : On().OnAdShowFailed).Raise(params.Type());
    });
    manager.OnAdClosed.Subscribe(&owner, [](const IAdActionParams& params) {
        if (params.Succeeded() || params.ActionResultType() == AdActionResultType::Skip)
            On().OnAdClosed.Raise(params.Type());
    });
    manager.OnAdClicked.Subscribe(&owner, [](const IAdActionParams& params) { On().OnAdClicked.Raise(params.Type()); });
    manager.OnAdsFullyWatch.Subscribe(&owner, [](const IAdActionParams& params) {
        if (params.Type() == AdType::RewardedVideo) On().OnRewardedVideoAdRewarded.Raise();
    });
}

bool IsAdAvailable(AdType adType, const std::string& placement) {
    auto* manager = Manager(LogLevel::None);
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

bool IsVideoAdsShowing() {
    const auto* manager = Manager(LogLevel::None);
    return manager && manager->IsFullScreenAdShowing();
}

std::string PlacementOf(AdType adType) {
    const auto* manager = Manager(LogLevel::None);
    return manager ? manager->GetPlacementForAdType(adType) : "";
}

void ShowRewardVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::RewardedVideo, placement, std::move(resultAction));
}

void ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Interstitial, placement, std::move(resultAction));
}

void DisplayBanner(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Banner, placement, std::move(resultAction));
}

void HideBanner(const AdResultCallback& resultAction) {
    if (auto* manager = Manager(LogLevel::Error)) manager->TryHideAdByModule(AdType::Banner, resultAction);
}

void ValidateIntegration() {
    if (const auto* manager = Manager(LogLevel::Error)) manager->ValidateIntegration();
}

void LockAd(AdType adType, const std::string& reason) {
    if (auto* manager = Manager(LogLevel::Info)) manager->LockAd(adType, reason);
}

void UnlockAd(AdType adType, const std::string& reason) {
    if (auto* manager = Manager(LogLevel::Info)) manager->UnlockAd(adType, reason);
}

} // namespace TollwickAdvertising

} // namespace dravelund::TollwickSDK

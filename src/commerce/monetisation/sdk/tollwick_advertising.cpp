/*
 * Turns static calls into requests to the advertising manager, and passes the manager's stages on
 * as events that carry at most the ad type. The calls reach the manager through a lookup whose
 * result is kept in Found; they do not need the object that Create makes, which serves the events
 * alone. The events are stored apart from that object, so listeners stay subscribed when it is
 * replaced.
 */
#include "commerce/monetisation/sdk/tollwick_advertising.h"

#include "commerce/monetisation/sdk/advertising/advertising_manager.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace {

// Kept once found, for the application's life.
struct Found {
    IAdvertisingManager* _advertisingManager = nullptr;
    std::unique_ptr<TollwickAdvertising> _instance;
};

// Complains at that level when there is none.
IAdvertisingManager* Manager(LogLevel complaint) {
    // A reference into Found, so the assignment below is what keeps the result. A failed lookup
    // leaves it null and is tried again on the next call, so asking too early does no lasting
    // harm.
    IAdvertisingManager*& manager = PerApplication<Found>()._advertisingManager;
    if (!manager) manager = GetServiceLocator().Resolve<IAdvertisingManager>();
    if (!manager) SdkLogger().Log(complaint, TollwickAdvertising::AdvertisingNotInitialisedMessage);
    return manager;
}

// Without a manager the callback is dropped without being run, so a caller must not wait for it to
// go on.
void Show(AdType adType, const std::string& placement, AdResultCallback resultAction) {
    if (auto* manager = Manager(LogLevel::Error))
        manager->TryShowAdByModule(adType, placement, std::move(resultAction));
}

} // namespace

// Each subscription is owned by this object, so the one Reset in Dispose ends them all. The
// lambdas capture nothing and raise through the static On().
TollwickAdvertising::TollwickAdvertising(IAdvertisingManager& manager) {
    manager.OnAdRespond.Subscribe(this, [](const IAdActionParams& params) {
        if (params.Succeeded()) On().OnAdLoaded.Raise(params.Type());
    });
    manager.OnAdTryShow.Subscribe(this, [](const IAdActionParams& params) { On().OnAdTryShow.Raise(params.Type()); });
    // One stage becomes two events: success raises OnAdOpened, failure OnAdShowFailed. Both are
    // lvalues of one type, so the conditional picks the event itself and not a copy.
    manager.OnAdOpened.Subscribe(this, [](const IAdActionParams& params) {
        (params.Succeeded() ? On().OnAdOpened : On().OnAdShowFailed).Raise(params.Type());
    });
    // A skipped ad was still on screen and counts as closed; any other failure raises nothing.
    manager.OnAdClosed.Subscribe(this, [](const IAdActionParams& params) {
        if (params.Succeeded() || params.ActionResultType() == AdActionResultType::Skip)
            On().OnAdClosed.Raise(params.Type());
    });
    manager.OnAdClicked.Subscribe(this, [](const IAdActionParams& params) { On().OnAdClicked.Raise(params.Type()); });
    // An interstitial watched to its end also arrives here, but only a rewarded video earns the
    // reward event.
    manager.OnAdsFullyWatch.Subscribe(this, [](const IAdActionParams& params) {
        if (params.Type() == AdType::RewardedVideo) On().OnRewardedVideoAdRewarded.Raise();
    });
}

TollwickAdvertising::Events& TollwickAdvertising::On() {
    return PerApplication<Events>();
}

TollwickAdvertising& TollwickAdvertising::Create(ServiceLocator& locator, IAdvertisingManager& manager) {
    std::unique_ptr<TollwickAdvertising>& instance = PerApplication<Found>()._instance;
    // The old object stops listening before the new one subscribes, so no stage is told twice.
    if (instance) instance->Dispose();
    // The assignment destroys the object before it, so a reference from an earlier Create must not
    // be used after this.
    instance = std::make_unique<TollwickAdvertising>(manager);
    locator.BindInstance<TollwickAdvertising>(*instance);
    return *instance;
}

// The queries pass LogLevel::None, as having no manager is an ordinary answer to them: false here,
// an empty placement in PlacementOf.
bool TollwickAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    auto* manager = Manager(LogLevel::None);
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

bool TollwickAdvertising::IsVideoAdsShowing() {
    const auto* manager = Manager(LogLevel::None);
    return manager && manager->IsFullScreenAdShowing();
}

std::string TollwickAdvertising::PlacementOf(AdType adType) {
    const auto* manager = Manager(LogLevel::None);
    return manager ? manager->GetPlacementForAdType(adType) : "";
}

void TollwickAdvertising::ShowRewardVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::RewardedVideo, placement, std::move(resultAction));
}

void TollwickAdvertising::ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Interstitial, placement, std::move(resultAction));
}

void TollwickAdvertising::DisplayBanner(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Banner, placement, std::move(resultAction));
}

void TollwickAdvertising::HideBanner(const AdResultCallback& resultAction) {
    if (auto* manager = Manager(LogLevel::Error)) manager->TryHideAdByModule(AdType::Banner, resultAction);
}

void TollwickAdvertising::ValidateIntegration() {
    if (const auto* manager = Manager(LogLevel::Error)) manager->ValidateIntegration();
}

// Without a manager the lock is not stored for later, so it has to be asked for again once there
// is one.
void TollwickAdvertising::LockAd(AdType adType, const std::string& reason) {
    if (auto* manager = Manager(LogLevel::Info)) manager->LockAd(adType, reason);
}

void TollwickAdvertising::UnlockAd(AdType adType, const std::string& reason) {
    if (auto* manager = Manager(LogLevel::Info)) manager->UnlockAd(adType, reason);
}

} // namespace dravelund::TollwickSDK

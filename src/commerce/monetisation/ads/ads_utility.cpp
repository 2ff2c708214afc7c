#include "commerce/monetisation/ads/ads_utility.h"

#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "core/utils/instantiator.h"
#include "engine/base/per_application.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {

namespace AdsUtility {

struct ForcedMidasAd;

void TryShowInter(const std::string& placement) {
    const UserData& user = Instantiator::Instance().Resolve<IStorageService>().User().Data();
    IAdsService& ads = Instantiator::Instance().Resolve<IAdsService>();
    if (user.IapStorageData.DidBuyAnyIap() || user.IapStorageData.DidBuyDisableAds) return;
    if (!user.TutorialProgressionData.MindUnlocked || !ads.ShouldShowInterstitial()) return;
    // Only so that the need is reported.
    TollwickSDK::TollwickAdvertising::IsAdAvailable(TollwickSDK::AdType::Interstitial, placement);
    if (ads.IsInterstitialReady().Value()) ads.ShowInterstitial({}, {}, placement);
}

bool ShouldForceShowMidasAd() {
    return PerApplication<bool, ForcedMidasAd>();
}

void SetShouldForceShowMidasAd(bool force) {
    PerApplication<bool, ForcedMidasAd>() = force;
}

} // namespace AdsUtility

} // namespace dravelund

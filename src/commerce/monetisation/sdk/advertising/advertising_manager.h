#pragma once

#include "commerce/monetisation/sdk/advertising/advertising_controller.h"
#include "commerce/monetisation/sdk/core/modules_initializer.h"

#include <typeindex>

namespace dravelund::TollwickSDK {

class IAnalyticsAdsService;
class IConsentManager;
class IWebPresenter;

// Why an ad may not show now.
namespace AdvertisingConstants {
inline constexpr const char* DisplayWebView = "DisplayWebView";
inline constexpr const char* DisplayCMP = "DisplayCMP";
} // namespace AdvertisingConstants

// What the rest of the SDK asks of its ads. The events carry the stages of every type of ad.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    // A load ended, with its result.
    Event<const IAdActionParams&> OnAdRespond;
    Event<const IAdActionParams&> OnAdTryShow;
    // A try to show ended, with its result.
    Event<const IAdActionParams&> OnAdOpened;
    Event<const IAdActionParams&> OnAdClosed;
    Event<const IAdActionParams&> OnAdClicked;
    Event<const IAdActionParams&> OnAdsFullyWatch;

    virtual void Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;
    // A banner stays wanted until it is hidden, and answers only a refusal.
    virtual void TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) = 0;
    virtual void TryHideAdByModule(AdType adType, const AdResultCallback& callback) = 0;
    // Each lock needs an unlock of its own.
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
    // Logs what each mediation lacks, or that it lacks nothing, and answers all of it.
    virtual std::vector<std::string> ValidateIntegration() const = 0;
    // A mediation that has started; null before.
    virtual IAdvertisingService* GetService() const = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsInitialized() const = 0;
};

// Decides whether an ad may show now: one full-screen ad at a time, none while its type is locked, and the banner only
// when nothing else is in its way.
class AdvertisingManager : public ServicesInitializer, public IAdvertisingManager {
public:
    AdvertisingManager();

    void Initialize() override;
    bool IsFullScreenAdShowing() const override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) override;
    void TryHideAdByModule(AdType adType, const AdResultCallback& callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    std::vector<std::string> ValidateIntegration() const override;
    // A mediation that has started; null before.
    IAdvertisingService* GetService() const override;
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }

private:
    template <class Controller>
    void Subscribe(Controller& controller);
    void AddService(IAdvertisingService& service);
    bool IsInterstitialAvailable(const std::string& placement);
    bool IsRewardedVideoAvailable(const std::string& placement);
    bool IsBannerAvailable();
    void OnAdClosed(const IAdActionParams& params);
    void OnAdOpened(const IAdActionParams& params);
    void OnAdRespond(const IAdActionParams& params);
    void UpdateBannerVisibility();

    struct AdvertisingManagerSettings {
        bool IsTrackingEnabled = false;
    };

    BannerController _bannerController;
    InterstitialController _interstitialController;
    RewardedVideoController _rewardedVideoController;
    std::map<std::type_index, IAdvertisingService*> _availableAdvertisingServices;
    bool _isNeedShowBanner = false;
    std::map<AdType, std::vector<std::string>> _lockAdReasons{
        {AdType::Banner, {}}, {AdType::Interstitial, {}}, {AdType::RewardedVideo, {}}};
    IAnalyticsAdsService* _analyticsAdsService = nullptr;
    AdvertisingManagerSettings _advertisingManagerSettings;
};

// Keeps the interstitial and the banner off the screen while a web page or the consent form covers it.
class AdvertisingMediator : public Owner {
public:
    AdvertisingMediator(IWebPresenter* webPresenter, IAdvertisingManager& advertisingManager,
                        IConsentManager* consentManager);

private:
    void LockWhileCovered(Event<>& covered, Event<>& uncovered, const char* reason);

    IAdvertisingManager& _advertisingManager;
};

class AdvertisingModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }
    Routine Initialize() override;

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override;
    void InstallModule(ServiceLocator& locator) override;

    std::unique_ptr<AdvertisingMediator> _mediator;
};

} // namespace dravelund::TollwickSDK

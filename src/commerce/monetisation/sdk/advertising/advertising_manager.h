#pragma once

#include "commerce/monetisation/sdk/advertising/advertising_controller.h"
#include "commerce/monetisation/sdk/core/modules_initializer.h"

namespace dravelund::TollwickSDK {

// Why an ad may not show now.
namespace AdvertisingConstants {
inline constexpr const char* DisplayWebView = "DisplayWebView";
inline constexpr const char* DisplayCMP = "DisplayCMP";
} // namespace AdvertisingConstants

// Decides whether an ad may show now: one full-screen ad at a time, none while its type is locked, and the banner only
// when nothing else is in its way.
class AdvertisingManager : public ServicesInitializer {
public:
    AdvertisingManager();

    void Initialize();

    bool IsFullScreenAdShowing() const;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement);
    std::string GetPlacementForAdType(AdType adType) const;
    // A banner stays wanted until it is hidden, and answers only a refusal.
    void TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback);
    void TryHideAdByModule(AdType adType, const AdResultCallback& callback);

    // Each lock needs an unlock of its own.
    void LockAd(AdType adType, const std::string& reason);
    void UnlockAd(AdType adType, const std::string& reason);
    // Logs what each mediation lacks, or that it lacks nothing, and answers all of it.
    std::vector<std::string> ValidateIntegration() const;

    Event<const AdActionParams&> OnAction;

private:
    // Null, with an error, for an unknown type.
    AdvertisingController* ControllerOf(AdType adType);
    void AddService(IAdvertisingService& service);
    void LockWhileCovered(Event<>& covered, Event<>& uncovered, const char* reason);
    void HandleAction(const AdActionParams& params);
    void UpdateBannerVisibility();

    std::map<AdType, AdvertisingController> _controllers;
    std::map<AdType, std::multiset<std::string>> _lockAdReasons;
    bool _isNeedShowBanner = false;
};

class AdvertisingModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }
    Routine Initialize() override;

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override;
    void InstallModule(ServiceLocator& locator) override { locator.BindSingleton<AdvertisingManager>(); }
};

} // namespace dravelund::TollwickSDK

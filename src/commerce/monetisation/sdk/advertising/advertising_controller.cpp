#include "commerce/monetisation/sdk/advertising/advertising_controller.h"

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/log.h"

namespace dravelund::TollwickSDK {

namespace {

std::string ErrorOf(const IAdActionParams& params) {
    return params.ErrorMessage().empty()
               ? ""
               : Format("Error Code: {0}; Error: {1}", params.ErrorCode(), params.ErrorMessage());
}

// Each stage says what it knows: a load its network, a show its placement, a close both.
void LogAction(const IAdActionParams& params) {
    const auto head = [&](const char* text) { return Format(text, params.MediationName(), params.Type()); };
    const std::string placement = Format("Placement = {0}; ", params.Placement());
    switch (params.Action()) {
    case AdAction::Respond:
        LogInfo("{0}AdNetworkName = {1}; {2}", head("On {0} AdRespond: AdType = {1}; "), params.AdNetworkName(),
                Format("Result = {0}; {1}", params.ActionResultType(), ErrorOf(params)));
        break;
    case AdAction::Opened:
        LogInfo("{0}{1}{2}{3}", head("On {0} AdOpened: AdType = {1}; "),
                Format("Result = {0}; ", params.ActionResultType()), placement, ErrorOf(params));
        break;
    case AdAction::Closed:
        LogInfo("{0}{1}{2}{3}", head("On {0} AdClosed: AdType = {1}; "),
                Format("AdNetworkName = {0}; Result = {1}; ", params.AdNetworkName(), params.ActionResultType()),
                placement, ErrorOf(params));
        break;
    case AdAction::Click: LogInfo("{0}", head("On {0} AdClick: AdType = {1}; ")); break;
    case AdAction::FullyWatch: LogInfo("{0}", head("On {0} Ads Fully Watched: AdType = {1}; ")); break;
    default: break;
    }
}

} // namespace

void Answer(const AdResultCallback& callback, AdActionResultType result) {
    if (callback) Guarded([&] { callback(result); });
}

template <class Module>
void AdvertisingController<Module>::Initialize(const std::vector<IAdvertisingService*>& services) {
    for (IAdvertisingService* service : services) {
        Module* module = nullptr;
        for (EventAdsImplementor* offered : service->SupportedAdsModules)
            if (auto* typed = dynamic_cast<Module*>(offered); typed && !module) module = typed;
        if (!module) continue;
        Subscribe(*module);
        service->OnServiceInitialized.Subscribe(this, [this, service, module](InitializationStatus status) {
            if (status != InitializationStatus::Success) return;
            service->OnServiceInitialized.Unsubscribe(this);
            _advertisingServiceInfos.push_back({service, module});
        });
    }
}

template <class Module>
void AdvertisingController<Module>::Subscribe(Module& module) {
    for (Event<const IAdActionParams&>* event :
         {&module.OnImpressionDataReceive, &module.OnAdRequested, &module.OnAdRespond, &module.OnAdTryShow,
          &module.OnAdOpened, &module.OnAdClosed, &module.OnAdClick, &module.OnAdFullyWatch, &module.OnAdNeeded})
        event->Subscribe(this, &AdvertisingController::HandleAction);
}

template <class Module>
bool AdvertisingController<Module>::IsAvailable(AdvertisingServiceInfo*& entry, const std::string& placement) {
    for (AdvertisingServiceInfo& info : _advertisingServiceInfos) {
        info.AdModule->AdNeeded(placement);
        if (IsModuleAvailable(*info.AdModule)) {
            entry = &info;
            return true;
        }
    }
    entry = nullptr;
    return false;
}

template <class Module>
void AdvertisingController<Module>::Show(const std::string& placement, AdResultCallback callback,
                                         void (Module::*show)(const std::string&)) {
    AdvertisingServiceInfo* entry = nullptr;
    if (!IsAvailable(entry, placement) || IsShowing()) return Answer(callback, AdActionResultType::NotAvailable);
    _advertisingHideCallback = std::move(callback);
    _advertisingPlacement = placement;
    _shownModule = entry->AdModule;
    (entry->AdModule->*show)(placement);
}

template <class Module>
void AdvertisingController<Module>::HandleAction(const IAdActionParams& params) {
    LogAction(params);
    const bool failedToShow =
        params.Action() == AdAction::Opened && params.ActionResultType() == AdActionResultType::Error;
    AdResultCallback callback;
    if (failedToShow || params.Action() == AdAction::Closed) {
        _shownModule = nullptr;
        callback = std::exchange(_advertisingHideCallback, nullptr);
    }
    // A failed show is answered before it is reported; a close is reported before it is answered.
    if (failedToShow) Answer(std::exchange(callback, nullptr), AdActionResultType::Error);
    if (auto* analytics = GetServiceLocator().Resolve<IAnalyticsAdsService>()) analytics->Send(params);
    Guarded([&] {
        switch (params.Action()) {
        case AdAction::Respond: return OnAdRespond.Raise(params);
        case AdAction::Requested: return OnAdRequested.Raise(params);
        case AdAction::TryShow: return OnAdTryShow.Raise(params);
        case AdAction::Opened: return OnAdOpened.Raise(params);
        case AdAction::Closed: return OnAdClosed.Raise(params);
        case AdAction::Click: return OnAdClick.Raise(params);
        case AdAction::FullyWatch: return OnAdsFullyWatch.Raise(params);
        default: return;
        }
    });
    Answer(callback, params.ActionResultType());
}

template class AdvertisingController<IInterstitial>;
template class AdvertisingController<IRewardedVideo>;
template class AdvertisingController<IBanner>;

void InterstitialController::HideInterstitial(const AdResultCallback& callback) {
    StopShowing();
    LogError("HideInterstitial method for IInterstitial not implemented");
    Answer(callback, AdActionResultType::Error);
}

void RewardedVideoController::HideRewardedVideo(const AdResultCallback& callback) {
    StopShowing();
    LogError("HideRewardedVideo method for IRewardedVideo not implemented");
    Answer(callback, AdActionResultType::Error);
}

void BannerController::HideBanner(const AdResultCallback& callback) {
    IBanner* shown = StopShowing();
    if (shown)
        shown->HideBanner();
    else
        LogInfo("No active banner showing");
    Answer(callback, shown ? AdActionResultType::Success : AdActionResultType::Error);
}

} // namespace dravelund::TollwickSDK

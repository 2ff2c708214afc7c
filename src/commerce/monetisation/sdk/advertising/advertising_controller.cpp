/*
 * Joins the ad modules of one kind behind one controller, which picks a module to show an ad and
 * follows it to its end. Initialize subscribes to the modules and adds a service's entry once it
 * has started; Show takes the first entry with an ad and stores its module and the caller's
 * callback. The handlers receive the module's events, pass them to analytics and in most cases to
 * the controller's own listeners, and clear that state when a show ends in Error or the ad closes.
 */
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

std::string Head(const char* text, const IAdActionParams& params) {
    return Format(text, params.MediationName(), params.Type());
}

// The last piece before any error, which follows it directly.
std::string PlacementOf(const IAdActionParams& params) {
    return "Placement = " + params.Placement();
}

using Report = void (IAnalyticsAds::*)(const IAdActionParams&);

// To the ad analytics, when there is any.
void ToAnalytics(Report report, const IAdActionParams& params) {
    // Looked up anew for each report, so no pointer to the service is kept here.
    if (auto* analytics = GetServiceLocator().Resolve<IAnalyticsAdsService>()) (analytics->*report)(params);
}

// What a listener throws is logged, so that the next stages are still handled.
void RaiseGuarded(Event<const IAdActionParams&>& event, const IAdActionParams& params) {
    Guarded([&] { event.Raise(params); });
}

} // namespace

void Answer(const AdResultCallback& callback, AdActionResultType result) {
    if (callback) Guarded([&] { callback(result); });
}

template <class Module>
void AdvertisingController<Module>::Initialize(const std::vector<IAdvertisingService*>& services) {
    for (IAdvertisingService* service : services) {
        Module* module = nullptr;
        // The cast goes across from the modules' common base to the interface of this kind. The
        // first match wins and later ones are ignored.
        for (EventAdsImplementor* offered : service->SupportedAdsModules)
            if (auto* typed = dynamic_cast<Module*>(offered); typed && !module) module = typed;
        if (!module) continue;
        // Does not wait for the service to start, so that stages reported during its start are
        // heard.
        Subscribe(*module);
        service->OnServiceInitialized.Subscribe(this, [this, service, module](InitializationStatus status) {
            if (status != InitializationStatus::Success) return;
            service->OnServiceInitialized.Unsubscribe(this);
            // Entries stand in the order in which services finish starting, not that of
            // `services`, and IsAvailable asks them in this order. If B succeeds before A, B gets
            // the first chance to show.
            _advertisingServiceInfos.push_back({service, module});
        });
    }
}

template <class Module>
void AdvertisingController<Module>::Subscribe(Module& module) {
    module.OnImpressionDataReceive.Subscribe(this, &AdvertisingController::HandleImpressionDataReceive);
    module.OnAdRequested.Subscribe(this, &AdvertisingController::HandleAdRequested);
    module.OnAdRespond.Subscribe(this, &AdvertisingController::HandleAdRespond);
    module.OnAdTryShow.Subscribe(this, &AdvertisingController::HandleAdTryShow);
    module.OnAdOpened.Subscribe(this, &AdvertisingController::HandleAdOpened);
    module.OnAdClosed.Subscribe(this, &AdvertisingController::HandleAdClosed);
    module.OnAdClick.Subscribe(this, &AdvertisingController::HandleAdClick);
    module.OnAdFullyWatch.Subscribe(this, &AdvertisingController::HandleAdFullyWatch);
    module.OnAdNeeded.Subscribe(this, &AdvertisingController::HandleAdNeeded);
}

// Not a silent query: with entries A, B and C where only B has an ad, A and B report a need and C
// is not asked. `entry` points into the vector, so it must not be kept for later, as adding a
// service may move the elements.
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
    // The availability test stands first so that a need is reported even while another ad is
    // showing; swapped, the short circuit would leave it out.
    if (!IsAvailable(entry, placement) || IsShowing()) return Answer(callback, AdActionResultType::NotAvailable);
    // All three are set before the module is called, since it may report a failure or a close from
    // inside `show`, and the handlers clear what is stored here. Set afterwards, they would make
    // the controller believe that an ad was still showing.
    _advertisingHideCallback = std::move(callback);
    _advertisingPlacement = placement;
    _shownModule = entry->AdModule;
    (entry->AdModule->*show)(placement);
}

template <class Module>
void AdvertisingController<Module>::HandleImpressionDataReceive(const IAdActionParams& params) {
    ToAnalytics(&IAnalyticsAds::SendAdImpressionReceived, params);
}

template <class Module>
void AdvertisingController<Module>::HandleAdRequested(const IAdActionParams& params) {
    ToAnalytics(&IAnalyticsAds::SendAdRequested, params);
    RaiseGuarded(OnAdRequested, params);
}

template <class Module>
void AdvertisingController<Module>::HandleAdRespond(const IAdActionParams& params) {
    LogInfo("{0}AdNetworkName = {1}; {2}", Head("On {0} AdRespond: AdType = {1}; ", params), params.AdNetworkName(),
            Format("Result = {0}; {1}", params.ActionResultType(), ErrorOf(params)));
    if (params.ActionResultType() == AdActionResultType::Success) ToAnalytics(&IAnalyticsAds::SendAdLoaded, params);
    if (params.ActionResultType() == AdActionResultType::Error) ToAnalytics(&IAnalyticsAds::SendAdLoadFailed, params);
    RaiseGuarded(OnAdRespond, params);
}

template <class Module>
void AdvertisingController<Module>::HandleAdTryShow(const IAdActionParams& params) {
    ToAnalytics(&IAnalyticsAds::SendAdTryShow, params);
    RaiseGuarded(OnAdTryShow, params);
}

// A failed show is answered before it is reported.
template <class Module>
void AdvertisingController<Module>::HandleAdOpened(const IAdActionParams& params) {
    using enum AdActionResultType;
    LogInfo("{0}{1}{2}{3}", Head("On {0} AdOpened: AdType = {1}; ", params),
            Format("Result = {0}; ", params.ActionResultType()), PlacementOf(params), ErrorOf(params));
    switch (params.ActionResultType()) {
    case Success: ToAnalytics(&IAnalyticsAds::SendAdShow, params); break;
    case Error:
        // Cleared first so that a callback which asks for another ad is not refused by IsShowing.
        // The exchange empties the stored callback before it runs, so one stored by a new Show is
        // not lost.
        _shownModule = nullptr;
        Answer(std::exchange(_advertisingHideCallback, nullptr), Error);
        ToAnalytics(&IAnalyticsAds::SendAdShowFailed, params);
        break;
    case NoInternet:
    case NotAvailable: ToAnalytics(&IAnalyticsAds::SendAdShowFailed, params); break;
    default: break;
    }
    RaiseGuarded(OnAdOpened, params);
}

// A close is reported before it is answered.
template <class Module>
void AdvertisingController<Module>::HandleAdClosed(const IAdActionParams& params) {
    LogInfo("{0}{1}{2}{3}", Head("On {0} AdClosed: AdType = {1}; ", params),
            Format("AdNetworkName = {0}; Result = {1}; ", params.AdNetworkName(), params.ActionResultType()),
            PlacementOf(params), ErrorOf(params));
    _shownModule = nullptr;
    // Held locally because a listener of OnAdClosed may call Show, which stores a new callback.
    // The old one is still answered below, and the new one waits for its own ad.
    const AdResultCallback callback = std::exchange(_advertisingHideCallback, nullptr);
    ToAnalytics(&IAnalyticsAds::SendAdClosed, params);
    RaiseGuarded(OnAdClosed, params);
    Answer(callback, params.ActionResultType());
}

template <class Module>
void AdvertisingController<Module>::HandleAdClick(const IAdActionParams& params) {
    LogInfo("{0}", Head("On {0} AdClick: AdType = {1}; ", params));
    ToAnalytics(&IAnalyticsAds::SendAdClicked, params);
    RaiseGuarded(OnAdClick, params);
}

// Does not answer the callback: for a rewarded video the reward shows in the close's result,
// Success instead of Skip.
template <class Module>
void AdvertisingController<Module>::HandleAdFullyWatch(const IAdActionParams& params) {
    LogInfo("{0}", Head("On {0} Ads Fully Watched: AdType = {1}; ", params));
    ToAnalytics(&IAnalyticsAds::SendAdFullyWatched, params);
    RaiseGuarded(OnAdsFullyWatch, params);
}

template <class Module>
void AdvertisingController<Module>::HandleAdNeeded(const IAdActionParams& params) {
    ToAnalytics(&IAnalyticsAds::SendAdNeeded, params);
}

// The member bodies are in this source file, so a new kind of module needs its own line here to
// link.
template class AdvertisingController<IInterstitial>;
template class AdvertisingController<IRewardedVideo>;
template class AdvertisingController<IBanner>;

void InterstitialController::HideInterstitial(const AdResultCallback& callback) {
    StopShowing();
    Answer(callback, AdActionResultType::Error);
    LogError("HideInterstitial method for IInterstitial not implemented");
}

void RewardedVideoController::HideRewardedVideo(const AdResultCallback& callback) {
    StopShowing();
    Answer(callback, AdActionResultType::Error);
    LogError("HideRewardedVideo method for IRewardedVideo not implemented");
}

void BannerController::HideBanner(const AdResultCallback& callback) {
    // Reads and clears in one step, so a second call in a row finds null and answers Error.
    // Clearing also lets the next ShowBanner through, which Show refuses while a module is stored.
    IBanner* shown = StopShowing();
    if (shown)
        shown->HideBanner();
    else
        LogInfo("No active banner showing");
    Answer(callback, shown ? AdActionResultType::Success : AdActionResultType::Error);
}

} // namespace dravelund::TollwickSDK

#include "commerce/monetisation/sdk/advertising/advertising_controller.h"

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/log.h"

namespace dravelund::TollwickSDK {

namespace {

void LogAction(const AdActionParams& params) {
    static const std::map<AdAction, const char*> stages{{AdAction::Respond, "AdRespond"},
                                                        {AdAction::Opened, "AdOpened"},
                                                        {AdAction::Click, "AdClick"},
                                                        {AdAction::FullyWatch, "Ads Fully Watched"},
                                                        {AdAction::Closed, "AdClosed"}};
    const auto stage = stages.find(params.Action);
    if (stage == stages.end()) return;
    const std::string error = params.Error.Message.empty()
                                  ? ""
                                  : Format("; Error Code: {0}; Error: {1}", params.Error.Code, params.Error.Message);
    LogInfo("On {0} {1}: AdType = {2}; AdNetworkName = {3}; Result = {4}; Placement = {5}{6}", params.MediationName,
            stage->second, params.Type, params.AdNetworkName, params.ActionResultType, params.Placement, error);
}

} // namespace

void Answer(const AdResultCallback& callback, AdActionResultType result) {
    if (callback) Guarded([&] { callback(result); });
}

void AdvertisingController::AddService(IAdvertisingService& service) {
    const auto found = std::ranges::find(service.SupportedAdsModules, _type, &EventAdsImplementor::Type);
    if (found == service.SupportedAdsModules.end()) return;
    (*found)->OnAction.Subscribe(this, &AdvertisingController::HandleAction);
    service.OnServiceInitialized.Subscribe(this, [this, module = found->get()](InitializationStatus status) {
        if (status == InitializationStatus::Success) _modules.push_back(module);
    });
}

EventAdsImplementor* AdvertisingController::FindAvailable(const std::string& placement) {
    for (EventAdsImplementor* module : _modules) {
        module->AdNeeded(placement);
        if (module->IsAvailable()) return module;
    }
    return nullptr;
}

void AdvertisingController::Show(const std::string& placement, AdResultCallback callback) {
    EventAdsImplementor* module = FindAvailable(placement);
    if (IsShowing() || !module) return Answer(callback, AdActionResultType::NotAvailable);
    _advertisingHideCallback = std::move(callback);
    _advertisingPlacement = placement;
    _showing = module;
    module->Show(placement);
}

void AdvertisingController::Hide(const AdResultCallback& callback) {
    EventAdsImplementor* module = std::exchange(_showing, nullptr);
    const bool hides = module && _type == AdType::Banner;
    if (hides)
        module->Hide();
    else if (_type == AdType::Banner)
        LogInfo("No active banner showing");
    else
        LogError("Hide{0} method for I{0} not implemented", _type);
    Answer(callback, hides ? AdActionResultType::Success : AdActionResultType::Error);
}

void AdvertisingController::HandleAction(const AdActionParams& params) {
    LogAction(params);
    const bool failedToShow = params.Action == AdAction::Opened && params.ActionResultType == AdActionResultType::Error;
    AdResultCallback callback;
    if (failedToShow || params.Action == AdAction::Closed) {
        _showing = nullptr;
        callback = std::exchange(_advertisingHideCallback, nullptr);
    }
    if (auto* analytics = GetServiceLocator().Resolve<AnalyticsAdsService>()) analytics->Send(params);
    Guarded([&] { OnAction.Raise(params); });
    Answer(callback, params.ActionResultType);
}

} // namespace dravelund::TollwickSDK

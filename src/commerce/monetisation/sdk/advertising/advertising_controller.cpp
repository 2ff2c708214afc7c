#include "commerce/monetisation/sdk/advertising/advertising_controller.h"

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/log.h"

namespace dravelund::TollwickSDK {

namespace {

std::string ErrorOf(const AdActionParams& params) {
    return params.Error.Message.empty()
               ? ""
               : Format("Error Code: {0}; Error: {1}", params.Error.Code, params.Error.Message);
}

// Each stage says what it knows: a load its network, a show its placement, a close both.
void LogAction(const AdActionParams& params) {
    const auto head = [&](const char* stage) {
        return Format("On {0} {1}: AdType = {2}; ", params.MediationName, stage, params.Type);
    };
    const std::string placement = Format("Placement = {0}; ", params.Placement);
    switch (params.Action) {
    case AdAction::Respond:
        LogInfo("{0}AdNetworkName = {1}; {2}", head("AdRespond"), params.AdNetworkName,
                Format("Result = {0}; {1}", params.ActionResultType, ErrorOf(params)));
        break;
    case AdAction::Opened:
        LogInfo("{0}Result = {1}; {2}{3}", head("AdOpened"), params.ActionResultType, placement, ErrorOf(params));
        break;
    case AdAction::Closed:
        LogInfo("{0}AdNetworkName = {1}; Result = {2}; {3}{4}", head("AdClosed"), params.AdNetworkName,
                params.ActionResultType, placement, ErrorOf(params));
        break;
    case AdAction::Click: LogInfo("{0}", head("AdClick")); break;
    case AdAction::FullyWatch: LogInfo("{0}", head("Ads Fully Watched")); break;
    default: break;
    }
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
    // A failed show is answered before it is reported; a close is reported before it is answered.
    if (failedToShow) Answer(std::exchange(callback, nullptr), AdActionResultType::Error);
    if (auto* analytics = GetServiceLocator().Resolve<IAnalyticsAdsService>()) analytics->Send(params);
    Guarded([&] { OnAction.Raise(params); });
    Answer(callback, params.ActionResultType);
}

} // namespace dravelund::TollwickSDK

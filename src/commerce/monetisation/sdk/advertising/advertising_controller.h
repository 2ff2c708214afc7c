#pragma once

#include "commerce/monetisation/sdk/advertising/ad_modules.h"

namespace dravelund::TollwickSDK {

// The ads of one type, across the mediations that have started: the first that has one shows it.
class AdvertisingController : public Owner {
public:
    explicit AdvertisingController(AdType type) : _type(type) {}

    // Takes the service's module of this type, if it has one, as soon as the service has started.
    void AddService(IAdvertisingService& service);

    bool IsShowing() const { return _showing != nullptr; }
    const std::string& Placement() const { return _advertisingPlacement; }
    void SetPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }
    // Tells each module that it asks that an ad was needed here.
    bool IsAvailable(const std::string& placement) { return FindAvailable(placement) != nullptr; }

    // The callback comes once: when the ad has closed or failed to show, or at once when there is none.
    void Show(const std::string& placement, AdResultCallback callback);
    void Hide(const AdResultCallback& callback);

    Event<const IAdActionParams&> OnAction;

private:
    EventAdsImplementor* FindAvailable(const std::string& placement);
    void HandleAction(const IAdActionParams& params);

    AdType _type;
    std::vector<EventAdsImplementor*> _modules;
    EventAdsImplementor* _showing = nullptr;
    std::string _advertisingPlacement;
    AdResultCallback _advertisingHideCallback;
};

// What the callback throws is logged, so that the game cannot stop the ads from reloading.
void Answer(const AdResultCallback& callback, AdActionResultType result);

} // namespace dravelund::TollwickSDK

#pragma once

#include "commerce/monetisation/sdk/advertising/ad_action_params.h"
#include "commerce/monetisation/sdk/core/services_initializer.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

// One mediation's ads of one type. It keeps one loaded, shows it on request, and reports every stage.
class EventAdsImplementor : public Owner {
public:
    EventAdsImplementor(AdType type, std::string serviceName) : _type(type), _serviceName(std::move(serviceName)) {}

    AdType Type() const { return _type; }
    // Once its mediation has started.
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;
    // Only a banner can be hidden.
    virtual void Hide() {}
    // Reports that the game wanted one, and whether there was one.
    void AdNeeded(const std::string& placement);

    Event<const IAdActionParams&> OnAction;

protected:
    // Adds the type and the mediation. A close gets its result here: a rewarded video that was not watched is a Skip.
    void Report(AbstractAdActionParams params);

private:
    // Networks may send the reward just after the close.
    static constexpr double FullyWatchEventDelay = 0.5;

    Routine Close(AbstractAdActionParams params);

    AdType _type;
    std::string _serviceName;
    std::string _lastLoadedCreativeId, _shownCreativeId;
    bool _isFullyWatched = false;
};

// An ad mediation, with a module for each type of ad that is switched on.
class IAdvertisingService : public AbstractInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceVersion() const = 0;
    // What keeps it from serving ads as it should, one line each, for developers. Names no key or id.
    virtual std::vector<std::string> ValidateIntegration() const = 0;

    std::vector<std::unique_ptr<EventAdsImplementor>> SupportedAdsModules;
};

} // namespace dravelund::TollwickSDK

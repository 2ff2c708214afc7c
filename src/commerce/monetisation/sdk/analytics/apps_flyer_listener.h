#pragma once

#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "engine/scene/component.h"

namespace dravelund::TollwickSDK {

// Passes on what the attribution service says of the install, without the advertising ids. The service repeats itself
// at every launch, so only a change is passed on. It lives on a scene object of its own, from the client's set-up to
// the end of the process.
class AppsFlyerListener : public Component, public IConversionSource {
public:
    AppsFlyerListener();

    std::string ServiceName() const override { return "AppsFlyer"; }

    // Of the last data passed on, over launches; none before the first. Setting it saves the preferences at once.
    static std::optional<int> LastReceivedConversionHash();
    static void SetLastReceivedConversionHash(int hash);

private:
    void OnConversionData(const std::string& json) const;
};

} // namespace dravelund::TollwickSDK

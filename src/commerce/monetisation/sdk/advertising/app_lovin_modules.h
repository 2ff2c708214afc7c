#pragma once

#include "commerce/monetisation/sdk/advertising/ad_modules.h"

namespace dravelund::TollwickSDK {

class AmazonAdsAdapter;

// The mediation's module for that type of ad. `bidder` has its turn before the first load.
std::unique_ptr<EventAdsImplementor> MakeAppLovinModule(AdType adType, const std::string& serviceName,
                                                        AmazonAdsAdapter& bidder);

} // namespace dravelund::TollwickSDK

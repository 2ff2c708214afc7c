#pragma once

#include "core/utils/observable.h"

#include <functional>
#include <string>

namespace dravelund {

// The one way to ask for an ad. Placements are in ad_placements.h.
class IAdsService {
public:
    // May be empty. It is called seconds later, when its screen may be gone: capture a Ref.
    using Callback = std::function<void()>;

    virtual ~IAdsService() = default;

    virtual const Observable<bool>& IsInterstitialReady() const = 0;
    virtual const Observable<bool>& IsRewardedAdReady() const = 0;
    // Whether the pacing allows one now.
    virtual bool ShouldShowInterstitial() const = 0;
    virtual bool IsDisplayingRewardedAd() const = 0;
    virtual std::string MediationName() const = 0;
    // One more than the ads that have paid at this placement since the launch.
    virtual int GetRewardNeededNum(const std::string& placement) const = 0;

    // Each runs one of its callbacks, once: `failed` for a skipped ad too, and at once when there is none to show.
    // Neither looks at the ready flags or the pacing. With advertising switched off, no callback comes.
    virtual void ShowInterstitial(Callback displayed, Callback failed, const std::string& placement) = 0;
    virtual void ShowReward(Callback displayed, Callback failed, const std::string& placement) = 0;

    // For the start-up.
    virtual void Initialize() = 0;
};

} // namespace dravelund

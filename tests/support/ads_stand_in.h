#pragma once

#include "commerce/monetisation/ads/i_ads_service.h"

#include <string>
#include <vector>

namespace dravelund {

// Ready or not, as the test says; counts the rewarded ads it was asked for and answers at once, or, with `Holds`,
// keeps the answer in `Held` until the test gives it, as a real ad answers seconds later.
class AdsStandIn : public IAdsService {
public:
    void Initialize() override {}
    const Observable<bool>& IsInterstitialReady() const override { return Ready; }
    const Observable<bool>& IsRewardedAdReady() const override { return Ready; }
    bool ShouldShowInterstitial() const override { return false; }
    bool IsDisplayingRewardedAd() const override { return false; }
    std::string MediationName() const override { return "none"; }
    int GetRewardNeededNum(const std::string&) const override { return 1; }
    void ShowInterstitial(Callback, Callback failed, const std::string&) override { failed(); }
    void ShowReward(Callback displayed, Callback failed, const std::string& placement) override {
        Placements.push_back(placement);
        Callback& answer = Displays ? displayed : failed;
        if (Holds)
            Held = std::move(answer);
        else if (answer)
            answer();
    }

    Observable<bool> Ready{false};
    bool Displays = true;
    bool Holds = false;
    Callback Held;
    std::vector<std::string> Placements;
};

} // namespace dravelund

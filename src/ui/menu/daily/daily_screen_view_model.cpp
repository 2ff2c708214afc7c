#include "ui/menu/daily/daily_screen_view_model.h"

#include "commerce/monetisation/ads/i_ads_service.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

void DailyScreenViewModel::ExitDailyScreen() {
    _stateMachine.Enter<MainMenuState>();
}

void DailyScreenViewModel::ClaimReward() {
    Claim(false);
}

void DailyScreenViewModel::ClaimRewardWithAd() {
    if (!IsAdAvailable()) return ClaimReward();
    _ads.ShowReward([this] { Claim(true); }, nullptr, "DailyRewardMlt");
}

void DailyScreenViewModel::ClaimRewardWithMidas() {
    Claim(true);
}

bool DailyScreenViewModel::IsAdAvailable() const {
    return _ads.IsRewardedAdReady().Value();
}

void DailyScreenViewModel::Claim(bool doubled) {
    // The screen may still offer a claim that is gone: the phone's clock set back, or an ad that ends after it.
    if (CanCollectReward()) _dailyRewards.ClaimReward(doubled);
    ChangedEvent.Raise();
}

} // namespace dravelund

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
    // The ad may answer after the menu has gone.
    _ads.ShowReward(
        [this, alive = GetLifetime()] {
            if (alive) Claim(true);
        },
        nullptr, "DailyRewardMlt");
}

void DailyScreenViewModel::ClaimRewardWithMidas() {
    Claim(true);
}

bool DailyScreenViewModel::IsAdAvailable() const {
    return _ads.IsRewardedAdReady().Value();
}

void DailyScreenViewModel::Claim(bool doubled) {
    // A claim that the calendar no longer offers (the phone's clock set back, an ad that ends after it) is refused
    // by the calendar, and the screen catches up.
    _dailyRewards.ClaimReward(doubled);
    ChangedEvent.Raise();
}

} // namespace dravelund

/*
 * Keeps the daily-rewards button's dot in step with the calendar and passes clicks on through
 * ClickedEvent. Start connects both events, then sets the dot for the first time; later changes
 * come from RewardClaimedEvent.
 */
#include "ui/menu/daily/daily_reward_main_menu_button.h"

#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/daily/daily_reward_service.h"
#include "shell/widgets/notification_circle_view.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {

void DailyRewardMainMenuButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("lockedView", _lockedView);
    fields("maskedAreaView", _maskedAreaView);
}

void DailyRewardMainMenuButton::Inject(Container& services) {
    services.Inject(_dailyRewards, _masks);
}

void DailyRewardMainMenuButton::Start() {
    // The mask area is optional; when set, it is published in the shared masks context.
    if (_maskedAreaView) _masks->DailyRewardMenuButtonMask = _maskedAreaView;
    _dailyRewards->RewardClaimedEvent.Subscribe(this, &DailyRewardMainMenuButton::UpdateNotificationCircle);
    _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
    // The event speaks only of claims, so the state on entry has to be read here.
    UpdateNotificationCircle();
}

void DailyRewardMainMenuButton::UpdateNotificationCircle() const {
    if (_dailyRewards->CanClaimCurrentReward())
        _notificationCircleView->Show();
    else
        _notificationCircleView->Hide();
}

} // namespace dravelund

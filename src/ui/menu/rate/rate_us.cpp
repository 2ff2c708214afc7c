/*
 * Decides when the menu may ask for a rating, shows the prompt and handles the answer. Rate
 * records the showing, then a routine builds a view model and a view, waits until other overlays
 * are gone and opens the prompt. The answer comes back through the view model's events and ends in
 * RateHandler or CloseHandler; both drop the subscriptions, hide the prompt, save, and give back
 * the notification lock taken for the showing.
 */
#include "ui/menu/rate/rate_us.h"

#include "backends/store_review.h"
#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "meta/items/game_items.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/host/main_menu_gui.h"

namespace dravelund {

void RateUsConfig::Describe(Fields& fields) {
    fields("showAfterGamesCount", ShowAfterGamesCount).AtLeast(0);
    fields("reshowHoursCount", ReshowHoursCount).AtLeast(0);
    fields("maxImpressionsCount", MaxImpressionsCount).AtLeast(0);
    fields("delayBeforeShowing", DelayBeforeShowing).AtLeast(0);
    fields("minCountSentStars", MinCountSentStars).AtLeast(1);
    fields("rewardCurrencyGameItemData", RewardCurrencyGameItemData).Required();
    fields("rateUsViewTemplate", RateUsViewTemplate).Required();
}

Routine GoogleRateUsManager::ShowGoogleRateUs() {
    // A code other than 0 is a failure, and the sheet is launched only after the request has gone
    // through.
    if (const int error = co_await _store.RequestReviewFlow()) {
        Log::Error("{0}", error);
        co_return;
    }
    if (const int error = co_await _store.LaunchReviewFlow()) Log::Error("{0}", error);
}

bool RateUsService::CanRate() const {
    RateProvider& rate = _storage.Rate();
    if (rate.IsAppRated()) return false;
    // With the default of 5, a player with 4 started games is refused and one with 5 goes on.
    if (_storage.User().Data().GamesStarted < _config.ShowAfterGamesCount) return false;
    if (!rate.RateUsPopupShowed()) return true;
    // With a maximum of 2 this allows a third showing.
    if (DateTime::Now() - rate.LastShowTime() >= TimeSpan::FromHours(_config.ReshowHoursCount))
        return rate.ImpressionsCount() <= _config.MaxImpressionsCount;
    return false;
}

void RateUsService::Rate() {
    RateProvider& rate = _storage.Rate();
    rate.SetRateUsPopupShowed(true);
    rate.SetLastShowTime(DateTime::Now());
    rate.SetImpressionsCount(rate.ImpressionsCount() + 1);
    // Saved before the prompt appears, so a showing cut short by leaving the game still counts.
    _storage.SaveAll();
    _analytics.SendEvent(RateUsShowAnalyticsEvent(rate.ImpressionsCount()));
    StartRoutine(Showing());
}

Routine RateUsService::Showing() {
    _viewModel = &_viewModels.Create();
    _view = _views.Create(*_viewModel);
    // Initialize subscribes the view to the show request, so it has to come before Show or nothing
    // would open.
    if (auto* lifetime = dynamic_cast<IMenuViewLifetime*>(_view.Get())) lifetime->Initialize();
    co_await WaitForSeconds(_config.DelayBeforeShowing);
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    _context.EnableNotificationLock();
    _viewModel->Show();
    _listening.Reset();
    _viewModel->OnRatedEvent.Subscribe(&_listening, [this](int stars) { RateHandler(stars); });
    _viewModel->OnCloseRequestedEvent.Subscribe(&_listening, [this] { CloseHandler(); });
}

void RateUsService::RateHandler(int starsCount) {
    // Dropped first, so a second press while the prompt closes is not handled again.
    _listening.Reset();
    _viewModel->Hide();
    RateProvider& rate = _storage.Rate();
    // Any star count ends the asking, since CanRate refuses from here on; 3 stars with the default
    // minimum of 4 just earn nothing.
    rate.SetIsAppRated(true);
    rate.SetAppRate(starsCount);
    _storage.SaveAll();
    _analytics.SendEvent(RateUsAnalyticsEvent(starsCount));
    if (starsCount >= _config.MinCountSentStars) {
        StartRoutine(_store.ShowGoogleRateUs());
        CurrencyGameItemData& reward = *_config.RewardCurrencyGameItemData;
        reward.GetItem();
        _rewards.ShowReward(CurrencyReward{reward.Currency(), static_cast<float>(reward.Value())});
    }
    _context.DisableNotificationLock();
}

void RateUsService::CloseHandler() {
    _listening.Reset();
    _viewModel->Hide();
    _storage.Rate().SetIsAppRated(false);
    _storage.SaveAll();
    _analytics.SendEvent(RateUsCancelAnalyticsEvent());
    _context.DisableNotificationLock();
}

void RateUsService::Dispose() {
    if (auto* lifetime = _view ? dynamic_cast<IMenuViewLifetime*>(_view.Get()) : nullptr) lifetime->Dispose();
    _listening.Reset();
    StopAllRoutines();
}

} // namespace dravelund

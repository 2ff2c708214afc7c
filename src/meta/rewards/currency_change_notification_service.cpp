/*
 * Keeps the amounts waiting to be shown, at most one entry per currency, in the order in which
 * those entries were made.
 */
#include "meta/rewards/currency_change_notification_service.h"

#include "shell/storage/clamped_sum.h"

namespace dravelund {

std::optional<CurrencyChangeData> CurrencyChangeNotificationService::TryPopCurrencyChange() {
    if (_pending.empty()) return std::nullopt;
    // Copied before the erase, which would destroy or overwrite what a reference points at.
    const CurrencyChangeData oldest = _pending.front();
    _pending.erase(_pending.begin());
    return oldest;
}

void CurrencyChangeNotificationService::ScheduleCurrencyReward(CurrencyEnum currency, int amount) {
    if (amount == 0) return;
    if (const auto waiting = std::ranges::find(_pending, currency, &CurrencyChangeData::Currency);
        waiting != _pending.end()) {
        // The entry keeps its place: 100 gold, 5 keys and 20 gold pop as 120 gold, then 5 keys.
        waiting->Amount = ClampedSum(waiting->Amount, amount);
        return;
    }
    _pending.emplace_back(currency, amount);
    NewNotificationScheduledEvent.Raise();
}

} // namespace dravelund

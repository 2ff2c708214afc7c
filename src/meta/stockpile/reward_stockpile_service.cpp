/*
 * Piles up gold over real time in the save and pays it into the wallet when collected. The saved
 * time of the last gain drives everything: Initialize first catches up on the time that passed,
 * then a routine waits for each next gain. Changes to the pile go through Store, which caps it,
 * sets the gain time and saves. Since the routine fixes its wait when it begins waiting, it is
 * restarted after a collection, a focus change or a capacity upgrade.
 */
#include "meta/stockpile/reward_stockpile_service.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "meta/notifications/notifications_service.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

int IRewardStockpileService::AmountWithAd() const {
    // Double the pile, so 40 gives 80. ClampedSum replaces a plain addition, which could overflow
    // an int.
    return ClampedSum(StockpiledAmount(), StockpiledAmount());
}

void RewardStockpileRunner::Initialize() {
    // Comes before the tick starts, so that the first wait counts from the updated gain time.
    AnalyzePassedTime();
    Application::FocusChanged().Subscribe(this, &RewardStockpileRunner::OnFocusChanged);
    StartTickTask();
    ChangedEvent.Subscribe(this, [] {
        if (const auto notifications = NotificationsService::Instance())
            notifications->RescheduleStockpileNotifications();
    });
}

void RewardStockpileRunner::Dispose() {
    Application::FocusChanged().Unsubscribe(this);
    _tickTask.Stop();
}

int RewardStockpileRunner::StockpiledAmount() const {
    return Saved().Stockpiled;
}

int RewardStockpileRunner::CapacityLevel() const {
    return Saved().StockpileCapacityLevel;
}

int RewardStockpileRunner::GainLevel() const {
    return Saved().StockpileGainLevel;
}

DateTime RewardStockpileRunner::GetTimeOfNextGain() const {
    // An overdue gain is due now, not in the past: with an interval of 300 and 700 seconds gone,
    // the -400 left becomes 0.
    const std::int64_t left = _configuration.GetGainIntervalInSeconds() - SecondsSinceGain();
    return DateTime::UtcNow() + TimeSpan::FromSeconds(std::max<double>(left, 0));
}

void RewardStockpileRunner::CollectRewards(bool isAdReward) {
    if (StockpiledAmount() <= 0) return Log::Error("Stockpile is empty");
    // Must come before Store empties the pile, since both amounts are read from the save.
    _storage.Wallet().Add(CurrencyEnum::Gold, isAdReward ? AmountWithAd() : StockpiledAmount());
    Store(0, 0);
    // The old wait still counts from the previous gain. Collecting 200 seconds into an interval of
    // 300 would otherwise bring the next gain after 100 seconds.
    StartTickTask();
    ChangedEvent.Raise();
    CollectedEvent.Raise();
}

// Takes no payment; the caller has to see to that. At the top level it logs and changes nothing.
void RewardStockpileRunner::UpgradeGainLevel() {
    if (GainLevel() >= _configuration.GetMaxGainLevel()) return Log::Error("Cannot upgrade gain level any further");
    ++Saved().StockpileGainLevel;
    _storage.SaveAll();
    ChangedEvent.Raise();
    UpgradedGainLevelEvent.Raise(GainLevel());
}

void RewardStockpileRunner::UpgradeCapacityLevel() {
    if (CapacityLevel() >= _configuration.GetMaxCapacityLevel())
        return Log::Error("Cannot upgrade capacity level any further");
    ++Saved().StockpileCapacityLevel;
    _storage.SaveAll();
    ChangedEvent.Raise();
    UpgradedCapacityLevelEvent.Raise(CapacityLevel());
    StartTickTask();
}

RewardStockpileData& RewardStockpileRunner::Saved() const {
    return _storage.User().Data().RewardStockpileData;
}

std::int64_t RewardStockpileRunner::SecondsSinceGain() const {
    return (DateTime::UtcNow() - Saved().PreviousGainTime).Ticks / TimeSpan::TicksPerSecond;
}

void RewardStockpileRunner::SetStockpiled(std::int64_t amount, std::int64_t secondsAgo) {
    Store(amount, secondsAgo);
    ChangedEvent.Raise();
}

void RewardStockpileRunner::Store(std::int64_t amount, std::int64_t secondsAgo) {
    Saved().PreviousGainTime = DateTime::UtcNow() - TimeSpan::FromSeconds(secondsAgo);
    // Clamped while still 64 bits wide, so a large sum cannot overflow before the cast to int.
    Saved().Stockpiled = static_cast<int>(std::clamp<std::int64_t>(amount, 0, Capacity()));
    _storage.SaveAll();
}

// An interval that has only just ended is left to the tick, and so is the time after the pile was full.
void RewardStockpileRunner::AnalyzePassedTime() {
    const std::int64_t elapsed = SecondsSinceGain(), interval = _configuration.GetGainIntervalInSeconds();
    // Subtracting 1 leaves an interval that ends exactly now to the tick: at an interval of 300,
    // 300 seconds give 0 gains and 301 give 1.
    std::int64_t gains = (elapsed - 1) / interval;
    if (gains <= 0) return _storage.SaveAll();
    const std::int64_t gain = Gain(), room = std::int64_t{Capacity()} - StockpiledAmount();
    // Rounds up to the gains needed to fill the pile, but counts at least one. With room for 25
    // and a gain of 10, three are enough. A gain of 0 is valid and must skip this division.
    if (gain > 0) gains = std::clamp<std::int64_t>((room + gain - 1) / gain, 1, gains);
    // The unused time carries over: 1000 seconds with three gains of 300 leave the last gain 100
    // seconds ago.
    SetStockpiled(StockpiledAmount() + gains * gain, elapsed - gains * interval);
}

// Only a menu entry catches up: time in the background without one yields at most the tick's next gain.
void RewardStockpileRunner::OnFocusChanged(bool /*hasFocus*/) {
    StartTickTask();
    ChangedEvent.Raise();
}

void RewardStockpileRunner::StartTickTask() {
    _tickTask.Stop();
    _tickTask = StartRoutine(TickTask());
}

Routine RewardStockpileRunner::TickTask() {
    while (true) {
        // The wait is worked out anew on each pass, from the gain time that TriggerGain has just
        // stored.
        co_await WaitForSeconds(static_cast<float>((GetTimeOfNextGain() - DateTime::UtcNow()).TotalSeconds()));
        TriggerGain();
    }
}

// At full capacity it still restarts the interval.
void RewardStockpileRunner::TriggerGain() {
    SetStockpiled(std::int64_t{StockpiledAmount()} + Gain());
}

} // namespace dravelund

/*
 * Reads and writes the endless mode's records and energy straight in the save, and tops the energy
 * up by the clock. Initialize first credits the refills that fell due while nothing was running,
 * then starts a routine that waits for the next one. That routine ends at the cap, so spending
 * energy and replacing the save both start it again. The saved amount and the saved time of the
 * next refill belong together and are moved together.
 */
#include "meta/infinity/infinity_game_service.h"

#include "commerce/shop/product_data.h"
#include "engine/content/fields.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {

void InfinityGameConfiguration::Describe(Fields& fields) {
    fields("attemptPurchasableItem", _attemptPurchasableItem);
    fields("addEnergyTimeSpan", _addEnergyTimeSpan);
    fields("addEnergyAmount", _addEnergyAmount).AtLeast(1);
    fields("maxEnergyAmount", _maxEnergyAmount).AtLeast(1);
    fields.Check([this] { return AddEnergyTimeSpan() > TimeSpan(); }, "the refill must take some time");
}

void InfinityGameService::Initialize() {
    EventEnabled.SetValue(true);
    UpdateEnergyAmount();
    StartAwaitAddEnergy();
    // A replaced save may be below the cap after the routine has ended at it. A routine that is
    // still running needs no restart, as it reads the save afresh at each check.
    _storage.SaveReplacedEvent().Subscribe(this, &InfinityGameService::StartAwaitAddEnergy);
}

TimeSpan InfinityGameService::PlayerHighScoreTimeSpan() const {
    return Saved().PlayerHighScoreTimeSpan();
}

int InfinityGameService::PlayerHighScoreKillCount() const {
    return Saved().PlayerHighScoreKillCount();
}

void InfinityGameService::UpdateHighScore(float time, int killCount) {
    // Both comparisons are strict, so equalling a record is not a new one.
    const bool isLongest = time > Saved().PlayerHighScoreTime(), isDeadliest = killCount > PlayerHighScoreKillCount();
    if (isLongest) Saved().SetPlayerHighScoreTime(time);
    if (isDeadliest) Saved().SetPlayerHighScoreKillCount(killCount);
    // Whole seconds only: a run of 75.9 seconds is kept as 75.
    LastTimeSpan = TimeSpan::FromSeconds(std::floor(time));
    NewHighScore = isLongest || isDeadliest;
    if (NewHighScore) _storage.SaveAll();
}

int InfinityGameService::EnergyAmount() const {
    return Saved().EnergyAmount();
}

DateTime InfinityGameService::NextAddEnergyTime() const {
    return Saved().NextAddEnergyTime();
}

bool InfinityGameService::TryPurchaseGame() {
    if (EnergyAmount() <= 0) return false;
    // The clock stands still at the cap.
    if (EnergyIsFull()) Saved().SetNextAddEnergyTime(DateTime::UtcNow() + _configuration.AddEnergyTimeSpan());
    // Follows the check for a full store, which would no longer hold once one energy is gone.
    Saved().SetEnergyAmount(EnergyAmount() - 1);
    _storage.SaveAll();
    StartAwaitAddEnergy();
    return true;
}

InfinityGameEventStorageDataProvider& InfinityGameService::Saved() const {
    return _storage.InfinityGameEventStorageDataProvider();
}

void InfinityGameService::UpdateEnergyAmount() {
    const TimeSpan overdue = DateTime::UtcNow() - NextAddEnergyTime(), interval = _configuration.AddEnergyTimeSpan();
    if (overdue <= TimeSpan()) return;
    // The one added is the refill that was due at the saved time itself. With an interval of 10
    // minutes and 25 overdue, 25 / 10 + 1 gives 3 refills, and the next time moves on by 30
    // minutes, to 5 from now.
    const std::int64_t refills = overdue.Ticks / interval.Ticks + 1;
    // Summed and clamped in 64 bits before narrowing, so that a very long absence cannot overflow
    // the int.
    Saved().SetEnergyAmount(static_cast<int>(std::clamp<std::int64_t>(EnergyAmount() + refills, 0, MaxEnergyAmount())));
    Saved().SetNextAddEnergyTime(NextAddEnergyTime() + TimeSpan{refills * interval.Ticks});
    _storage.SaveAll();
}

void InfinityGameService::StartAwaitAddEnergy() {
    // One routine at a time: a second would wait for the same refill and raise the event again.
    if (!_addEnergyTask.IsRunning()) _addEnergyTask = StartRoutine(AddEnergyTask());
}

Routine InfinityGameService::AddEnergyTask() {
    while (!EnergyIsFull()) {
        // The saved time is read at each check, so a purchase or a replaced save that moves it is
        // followed without a restart.
        co_await WaitUntil([this] { return NextAddEnergyTime() < DateTime::UtcNow(); });
        UpdateEnergyAmount();
        OnAddedEnergyAmount.Raise();
    }
}

} // namespace dravelund

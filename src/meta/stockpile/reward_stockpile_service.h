#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/routines/routine.h"
#include "meta/stockpile/reward_stockpile_configuration.h"

namespace dravelund {

class IStorageService;
struct RewardStockpileData;

// Gold that gathers in real time, up to a capacity. Every change is saved.
class IRewardStockpileService {
public:
    virtual ~IRewardStockpileService() = default;

    Event<> ChangedEvent, CollectedEvent;
    Event<int> UpgradedGainLevelEvent, UpgradedCapacityLevelEvent;

    virtual const RewardStockpileConfiguration& Configuration() const = 0;
    virtual int StockpiledAmount() const = 0;
    int AmountWithAd() const;
    bool IsFull() const { return StockpiledAmount() >= Capacity(); }
    int Capacity() const { return Configuration().GetCapacityValue(CapacityLevel()); }
    virtual int CapacityLevel() const = 0;
    int Gain() const { return Configuration().GetGainValue(GainLevel()); }
    virtual int GainLevel() const = 0;
    float FilledAmount() const { return static_cast<float>(StockpiledAmount()) / Capacity(); }
    virtual DateTime GetTimeOfNextGain() const = 0;
    virtual void FillUp() = 0;
    virtual void CollectRewards(bool isAdReward) = 0;
    // The caller takes the price.
    virtual void UpgradeGainLevel() = 0;
    virtual void UpgradeCapacityLevel() = 0;

    // Catches up with the time that has passed, and starts the clock.
    virtual void Initialize() = 0;
    // Stops the clock and stops listening to the application's focus.
    virtual void Dispose() = 0;
};

class RewardStockpileRunner : public IRewardStockpileService, public Owner {
public:
    RewardStockpileRunner(const RewardStockpileConfiguration& configuration, IStorageService& storage)
        : _configuration(configuration), _storage(storage) {}

    const RewardStockpileConfiguration& Configuration() const override { return _configuration; }
    int StockpiledAmount() const override;
    int CapacityLevel() const override;
    int GainLevel() const override;
    DateTime GetTimeOfNextGain() const override;
    void FillUp() override { SetStockpiled(Capacity()); }
    void CollectRewards(bool isAdReward) override;
    void UpgradeGainLevel() override;
    void UpgradeCapacityLevel() override;

    void Initialize() override;
    void Dispose() override;

private:
    RewardStockpileData& Saved() const;
    std::int64_t SecondsSinceGain() const;
    // Starts the interval anew, as long ago as is given, and tells of it.
    void SetStockpiled(std::int64_t amount, std::int64_t secondsAgo = 0);
    void Store(std::int64_t amount, std::int64_t secondsAgo);
    void AnalyzePassedTime();
    void TriggerGain();
    void OnFocusChanged(bool hasFocus);
    void StartTickTask();
    Routine TickTask();

    const RewardStockpileConfiguration& _configuration;
    IStorageService& _storage;
    RoutineHandle _tickTask;
};

} // namespace dravelund

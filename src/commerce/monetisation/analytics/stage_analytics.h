#pragma once

#include "ledger/statistics/stage_listener.h"

namespace dravelund {

class IAnalyticsService;
class IStorageService;

// Reports each story stage that the run's records close, won or lost, with the hero's attempts at the story so far.
class StageAnalytics final : public IStageListener {
public:
    StageAnalytics(IAnalyticsService& analytics, IStorageService& storage) : _analytics(analytics), _storage(storage) {}

    void StageFinished(const GameStats& run, const StageStats& stage, bool isVictory) override;

private:
    IAnalyticsService& _analytics;
    IStorageService& _storage;
};

} // namespace dravelund

/*
 * Turns the end of a story stage into a won or lost event with the hero's saved attempts; stages
 * of other game modes are passed over.
 */
#include "commerce/monetisation/analytics/stage_analytics.h"

#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "ledger/statistics/game_stats.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"

namespace dravelund {

void StageAnalytics::StageFinished(const GameStats& run, const StageStats& stage, bool isVictory) {
    if (run.GameMode != GameModeEnum::Story) return;
    const HeroStorageData* saved = _storage.HeroesProvider().GetHeroData(stage.HeroId);
    // A hero without saved data is reported with 0 attempts, and the event is still sent.
    const int attempts = saved ? saved->StoryModeData.AttemptsCount : 0;
    if (isVictory)
        _analytics.SendEvent(CompleteStoryStageAnalyticsEvent(stage, attempts));
    else
        _analytics.SendEvent(FailStoryStageAnalyticsEvent(stage, attempts));
}

} // namespace dravelund

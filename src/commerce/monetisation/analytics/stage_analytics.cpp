#include "services/monetisation/analytics/stage_analytics.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/heroes_provider.h"
#include "progression/statistics/game_stats.h"
#include "services/monetisation/analytics/events/run_events.h"
#include "services/monetisation/analytics/i_analytics_service.h"

namespace dravelund {

void StageAnalytics::StageFinished(const GameStats& run, const StageStats& stage, bool isVictory) {
    if (run.GameMode != GameModeEnum::Story) return;
    const HeroStorageData* saved = _storage.HeroesProvider().GetHeroData(stage.HeroId);
    const int attempts = saved ? saved->StoryModeData.AttemptsCount : 0;
    if (isVictory)
        _analytics.SendEvent(CompleteStoryStageAnalyticsEvent(stage, attempts));
    else
        _analytics.SendEvent(FailStoryStageAnalyticsEvent(stage, attempts));
}

} // namespace dravelund

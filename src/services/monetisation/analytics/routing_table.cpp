/*
 * Decides which analytics senders get which event, keyed by the event's C++ type.
 * BuildRoutingTable fills a fresh table in groups of events that share the same senders, and Route
 * adds one entry for each type in a group. Start-up and tutorial steps go to two senders, the
 * session start and installation to another, and the rest to the product sender alone.
 */
#include "services/monetisation/analytics/routing_table.h"

#include "services/monetisation/analytics/analytics_senders.h"
#include "services/monetisation/analytics/events/app_events.h"
#include "services/monetisation/analytics/events/meta_events.h"
#include "services/monetisation/analytics/events/quest_events.h"
#include "services/monetisation/analytics/events/run_events.h"

namespace dravelund {

namespace {

// The fold expands to one emplace call for each type, all with the same senders. typeid needs
// complete classes, which is why the event headers are included and not just forward-declared.
template <class... Events>
void Route(RoutingTable& table, const RoutingTable::mapped_type& senders) {
    (table.emplace(typeid(Events), senders), ...);
}

} // namespace

// Returns a new table on every call and keeps nothing between calls. A new event type has to be
// added to one of these lists to get an entry.
RoutingTable BuildRoutingTable() {
    RoutingTable table;
    Route<InitializationAnalyticsEvent, TutorialAnalyticsEvent>(
        table, {typeid(AppMetricaAnalyticsSender), typeid(AmplitudeAnalyticsSender)});
    Route<StartSessionAnalyticsEvent, InstalledAppAnalyticsEvent>(table, {typeid(HessarySender)});

    // Named once because the four groups below share it; changing it here redirects all of them.
    const RoutingTable::mapped_type product{typeid(AmplitudeAnalyticsSender)};
    Route<NotificationOpenedEvent, ComicShowedEvent, ComicSkippedEvent, ComicRewardShowEvent, ComicRewardSkippedEvent,
          RewardedAdEvent, InterstitialAdEvent, RateUsShowAnalyticsEvent, RateUsAnalyticsEvent,
          RateUsCancelAnalyticsEvent>(table, product);
    Route<CompleteGameAnalyticsEvent, CompleteDescentGameAnalyticsEvent, CompleteInfinityHellAnalyticsEvent,
          CompleteStoryStageAnalyticsEvent, FailStoryStageAnalyticsEvent, RestartGameAnalyticsEvent,
          AbilityUsageAnalyticsEvent, RerollAnalyticsEvent, PerformanceAnalyticsEvent>(table, product);
    Route<AmbitionUnlockedAnalyticsEvent, UnlockedHeroAnalyticsEvent, UnlockedHeroUltimateEvent,
          UnlockedSkinAnalyticsEvent, KeyRouletteAnalyticsEvent, MetaUpgradeUnlockedAnalyticsEvent,
          PurchasableUpgradeUnlockedAnalyticsEvent, UnlockedChestAnalyticsEvent, ChestRewardReceivedAnalyticsEvent,
          ProductBoughtAnalyticsEvent, IapProductBoughtAnalyticsEvent, DailyRewardAnalyticsEvent,
          StockpileCollectedEvent, StockpileCapacityUpgradedEvent, StockpileGainUpgradedEvent>(table, product);
    // Every quest class is listed by itself, since an entry belongs to exactly one type and one
    // for their base class wouldn't cover them.
    Route<AbilityLevelClaimedRewardEvent, CompleteStageQuestClaimedRewardEvent, HeroLevelQuestClaimedRewardEvent,
          KillAllEnemiesQuestClaimedRewardEvent, KillAnyEnemyQuestClaimedRewardEvent, KillBossQuestClaimedRewardEvent,
          KillEnemyQuestClaimedRewardEvent, MetaUpgradeQuestClaimedRewardEvent,
          UpgradeAllAbilitiesQuestClaimedRewardEvent>(table, product);
    return table;
}

} // namespace dravelund

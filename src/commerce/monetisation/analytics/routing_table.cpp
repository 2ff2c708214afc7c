/*
 * Decides which senders get which class of event. Rows states this once, as types, and ForEachRow
 * unfolds it into calls, from which BuildRoutingTable makes the lookup by type and
 * RoutingTableByName the same routing by name. Reaches then answers for one row and one sender. To
 * change the routing, edit Rows; a new class of sender must also be added to AllSenders.
 */
#include "commerce/monetisation/analytics/routing_table.h"

#include "commerce/monetisation/analytics/analytics_senders.h"
#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/events/quest_events.h"
#include "commerce/monetisation/analytics/events/run_events.h"
#include "engine/base/names.h"

#include <algorithm>
#include <array>

namespace dravelund {

namespace {

// An empty tag that carries its senders only as template arguments, so Rows can be constexpr
// without a sender ever being created. Route does the same for events.
template <class... Senders>
struct To {};

template <class... Events>
struct Route {};

using Product = To<AmplitudeAnalyticsSender>;

// A row for each class of event: whom it reaches. The senders left out of a row are turned away.
constexpr std::tuple Rows{
    std::pair{Route<InitializationAnalyticsEvent, TutorialAnalyticsEvent>{},
              To<AppMetricaAnalyticsSender, AmplitudeAnalyticsSender>{}},
    std::pair{Route<StartSessionAnalyticsEvent, InstalledAppAnalyticsEvent>{}, To<HessarySender>{}},
    std::pair{Route<NotificationOpenedEvent, ComicShowedEvent, ComicSkippedEvent, ComicRewardShowEvent,
                    ComicRewardSkippedEvent, RewardedAdEvent, InterstitialAdEvent, RateUsShowAnalyticsEvent,
                    RateUsAnalyticsEvent, RateUsCancelAnalyticsEvent>{},
              Product{}},
    std::pair{Route<CompleteGameAnalyticsEvent, CompleteDescentGameAnalyticsEvent, CompleteInfinityHellAnalyticsEvent,
                    CompleteStoryStageAnalyticsEvent, FailStoryStageAnalyticsEvent, RestartGameAnalyticsEvent,
                    AbilityUsageAnalyticsEvent, RerollAnalyticsEvent, PerformanceAnalyticsEvent>{},
              Product{}},
    std::pair{
        Route<AmbitionUnlockedAnalyticsEvent, UnlockedHeroAnalyticsEvent, UnlockedHeroUltimateEvent,
              UnlockedSkinAnalyticsEvent, KeyRouletteAnalyticsEvent, MetaUpgradeUnlockedAnalyticsEvent,
              PurchasableUpgradeUnlockedAnalyticsEvent, UnlockedChestAnalyticsEvent, ChestRewardReceivedAnalyticsEvent,
              ProductBoughtAnalyticsEvent, IapProductBoughtAnalyticsEvent, DailyRewardAnalyticsEvent,
              StockpileCollectedEvent, StockpileCapacityUpgradedEvent, StockpileGainUpgradedEvent>{},
        Product{}},
    std::pair{
        Route<AbilityLevelClaimedRewardEvent, CompleteStageQuestClaimedRewardEvent, HeroLevelQuestClaimedRewardEvent,
              KillAllEnemiesQuestClaimedRewardEvent, KillAnyEnemyQuestClaimedRewardEvent,
              KillBossQuestClaimedRewardEvent, KillEnemyQuestClaimedRewardEvent, MetaUpgradeQuestClaimedRewardEvent,
              UpgradeAllAbilitiesQuestClaimedRewardEvent>{},
        Product{}},
};

// Each built row gets an entry for every sender listed here. One left out would be missing from
// the rows, and Reaches would then let it have every event. AppsFlyerAnalyticsSender and
// GameAnalyticsSender stand in no To list, so they are false throughout.
const std::array AllSenders{std::type_index(typeid(HessarySender)), std::type_index(typeid(AppMetricaAnalyticsSender)),
                            std::type_index(typeid(AppsFlyerAnalyticsSender)),
                            std::type_index(typeid(GameAnalyticsSender)),
                            std::type_index(typeid(AmplitudeAnalyticsSender))};

// Calls add(event, senders) for each class of event, with each class as the key makes it.
template <class Key, class Add>
void ForEachRow(Key key, Add add) {
    // The outer fold goes through the rows from top to bottom, the inner one through a row's
    // events from left to right. A To with no senders would not compile, since std::vector could
    // not deduce its element type.
    std::apply(
        [&]<class... Rows>(const Rows&... rows) {
            (
                [&]<class... Events, class... Senders>(const std::pair<Route<Events...>, To<Senders...>>&) {
                    (add(key.template operator()<Events>(), std::vector{key.template operator()<Senders>()...}), ...);
                }(rows),
                ...);
        },
        Rows);
}

} // namespace

// For StartSessionAnalyticsEvent the row holds true for HessarySender and false for the other
// four.
RoutingTable BuildRoutingTable() {
    RoutingTable table;
    ForEachRow([]<class T>() { return std::type_index(typeid(T)); },
               [&](std::type_index event, const std::vector<std::type_index>& senders) {
                   RoutingRow row;
                   for (const std::type_index sender : AllSenders)
                       row.emplace(sender, std::ranges::count(senders, sender) > 0);
                   // emplace keeps an entry that is already there, so if a class stood in two
                   // rows, the upper one would count and the lower be ignored.
                   table.emplace(event, std::move(row));
               });
    return table;
}

// Rows from BuildRoutingTable name every sender in AllSenders, so with them the first test matters
// only for a sender outside that list.
bool Reaches(const RoutingRow& row, std::type_index sender) {
    const auto found = row.find(sender);
    return found == row.end() || found->second;
}

// Lists only the senders that get the event; those turned away are absent here, while
// BuildRoutingTable stores them as false.
std::map<std::string, std::set<std::string>> RoutingTableByName() {
    std::map<std::string, std::set<std::string>> table;
    ForEachRow([]<class T>() { return TypeName<T>(); },
               [&](const std::string& event, const std::vector<std::string>& senders) {
                   // The set sorts the names, so their order in a To list does not show in the
                   // result.
                   table.emplace(event, std::set(senders.begin(), senders.end()));
               });
    return table;
}

} // namespace dravelund

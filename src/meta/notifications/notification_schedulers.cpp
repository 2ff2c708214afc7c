/*
 * Plans two series of reminders, one for the full stockpile and one for the heroes' thoughts. Both
 * work out their times from the current clock and the save, then hand each day to Plan, which
 * replaces the reminder of the same id. Running a scheduler again therefore moves its series and
 * does not add a second one. Neither keeps state between runs.
 */
#include "meta/notifications/notification_schedulers.h"

#include "engine/base/random.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "meta/notifications/notification_provider.h"
#include "meta/notifications/notifications_ids.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {
namespace {

// Days after the moment the stockpile is full. Each is also the offset within the series' ids, so
// the values must differ from one another.
constexpr std::array StockpileDays{0, 1, 3, 7, 14, 21, 30};
constexpr int LastNarrativeDay = 30;
constexpr double SoonestStockpileSeconds = 600;

double SecondsUntilFull(const RewardStockpileData& stockpile, const RewardStockpileConfiguration& configuration) {
    // Widened before the subtraction, so the difference cannot overflow an int. It is negative
    // when the stockpile holds more than its capacity, and the caller's minimum then takes over.
    const std::int64_t room =
        std::int64_t{configuration.GetCapacityValue(stockpile.StockpileCapacityLevel)} - stockpile.Stockpiled;
    // A gain of zero is caught below, before it could be divided by. With room for 65, a gain of
    // 10 and an interval of 60 seconds, 6 whole gains make 360 seconds, which the caller raises to
    // 600.
    const int gain = configuration.GetGainValue(stockpile.StockpileGainLevel);
    // NOLINTNEXTLINE(bugprone-integer-division): whole gains only, the last partial one does not count.
    return gain == 0 ? 0 : static_cast<double>(room / gain) * configuration.GetGainIntervalInSeconds();
}

// A plan replaces the one of the same id.
void Plan(INotificationProvider& provider, int id, const std::string& title, const std::string& text, DateTime time) {
    provider.CancelNotification(id);
    provider.ScheduleNotification(id, title, text, time);
}

} // namespace

void StockpileNotificationScheduler::ConfigureNotifications() const {
    const double seconds =
        SecondsUntilFull(_storage.User().Data().RewardStockpileData, *_configuration.RewardStockpileConfiguration);
    const DateTime full = DateTime::Now() + TimeSpan::FromSeconds(std::max(seconds, SoonestStockpileSeconds));
    // Each day draws its own few hours of delay, so the reminders do not all come at the same time
    // of day.
    for (const int day : StockpileDays)
        Plan(_provider, NotificationsIds::GetStockpileNotification(day),
             _configuration.NotificationTitleKey.GetString(), _configuration.NotificationBodyKey.GetString(),
             full + TimeSpan::FromHours(24 * day + Random::Range(0, 3)));
}

void NarrativeThoughtsNotificationScheduler::ConfigureNotifications() const {
    // A list of its own, so that dropping the locked heroes leaves the registry as it is.
    std::vector<AssetRef<HeroData>> heroes = _heroes.Heroes();
    std::erase_if(heroes,
                  [&](AssetRef<HeroData> hero) { return !_storage.HeroesProvider().IsUnlocked(hero->CharacterId()); });
    // Guarantees that there is a hero to draw a thought from.
    if (heroes.empty()) heroes = {_configuration.Hero()};
    // This launch has not been counted yet.
    const bool isSecondLaunch = _storage.User().Data().SessionsCount == 1;
    const std::vector<LocalizationKey>& first = _configuration.FirstNotifications();

    // Both ends count, which makes 31 reminders, from day 0 to day 30.
    for (int day = 0; day <= LastNarrativeDay; ++day) {
        const DateTime time = DateTime::Now() + TimeSpan::FromHours(24 * day + Random::Range(1, 10));
        // The authored texts are taken by day. With three of them, the second launch uses them for
        // days 0 to 2 and draws random thoughts from day 3 on.
        const auto [hero, text] = isSecondLaunch && day < std::ssize(first)
                                      ? std::pair(_configuration.Hero(), first[day])
                                      : _thoughts.GetRandomThought(heroes);
        Plan(_provider, NotificationsIds::GetNarrativeNotification(day), hero->NameKey().GetString(), text.GetString(),
             time);
    }
}

} // namespace dravelund

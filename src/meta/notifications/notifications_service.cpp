#include "meta/notifications/notifications_service.h"

#include "engine/base/per_application.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {
namespace {

constexpr int FirstStockpileId = 9000, FirstNarrativeId = 11000;
constexpr std::array StockpileDays{0, 1, 3, 7, 14, 21, 30};
constexpr int LastNarrativeDay = 30;
constexpr double SoonestStockpileSeconds = 600;

double SecondsUntilFull(const RewardStockpileData& stockpile, const RewardStockpileConfiguration& configuration) {
    const std::int64_t room =
        std::int64_t{configuration.GetCapacityValue(stockpile.StockpileCapacityLevel)} - stockpile.Stockpiled;
    const int gain = configuration.GetGainValue(stockpile.StockpileGainLevel);
    // NOLINTNEXTLINE(bugprone-integer-division): whole gains only, the last partial one does not count.
    return gain == 0 ? 0 : static_cast<double>(room / gain) * configuration.GetGainIntervalInSeconds();
}

} // namespace

void NotificationsConfiguration::Stockpile::Describe(Fields& fields) {
    fields("notificationTitleKey", NotificationTitleKey).Required();
    fields("notificationBodyKey", NotificationBodyKey).Required();
    fields("rewardStockpileConfiguration", RewardStockpileConfiguration).Required();
}

void NotificationsConfiguration::Narrative::Describe(Fields& fields) {
    fields("hero", Hero).Required();
    fields("firstNotifications", FirstNotifications).NotEmpty();
}

void NotificationsConfiguration::Describe(Fields& fields) {
    fields("stockpile", StockpileNotificationConfiguration);
    fields("narrative", NarrativeNotificationsConfiguration);
}

NotificationsService::NotificationsService(const NotificationsConfiguration& configuration, IStorageService& storage,
                                           const ThoughtsNarrativeProvider& thoughts, const HeroesRegistry& heroes,
                                           IReminderBackend& backend)
    : _configuration(configuration),
      _storageService(storage),
      _thoughtsNarrativeProvider(thoughts),
      _heroesRegistry(heroes),
      _backend(backend) {
    if (Instance()) throw Error("Instance already exists");
    PerApplication<Ref<NotificationsService>>() = this;
}

Ref<NotificationsService> NotificationsService::Instance() {
    return PerApplication<Ref<NotificationsService>>();
}

void NotificationsService::Initialize() {
    _provider = std::make_unique<AndroidNotificationsProvider>(_backend);
    RescheduleStockpileNotifications();
    ScheduleThoughts();
}

void NotificationsService::RescheduleStockpileNotifications() {
    if (!_provider) return;
    const auto& series = _configuration.StockpileNotificationConfiguration;
    const double seconds =
        SecondsUntilFull(_storageService.User().Data().RewardStockpileData, *series.RewardStockpileConfiguration);
    const DateTime full = DateTime::Now() + TimeSpan::FromSeconds(std::max(seconds, SoonestStockpileSeconds));
    for (const int day : StockpileDays)
        Plan(FirstStockpileId + day, series.NotificationTitleKey.GetString(), series.NotificationBodyKey.GetString(),
             full + TimeSpan::FromHours(24 * day + Random::Range(0, 3)));
}

void NotificationsService::ScheduleThoughts() {
    const auto& series = _configuration.NarrativeNotificationsConfiguration;
    std::vector<AssetRef<HeroData>> heroes = _heroesRegistry.Heroes;
    std::erase_if(heroes, [&](AssetRef<HeroData> hero) {
        return !_storageService.HeroesProvider().IsUnlocked(hero->CharacterId);
    });
    if (heroes.empty()) heroes = {series.Hero};
    // This launch has not been counted yet.
    const bool isSecondLaunch = _storageService.User().Data().SessionsCount == 1;

    for (int day = 0; day <= LastNarrativeDay; ++day) {
        const DateTime time = DateTime::Now() + TimeSpan::FromHours(24 * day + Random::Range(1, 10));
        const auto [hero, text] = isSecondLaunch && day < std::ssize(series.FirstNotifications)
                                      ? std::pair(series.Hero, series.FirstNotifications[day])
                                      : _thoughtsNarrativeProvider.GetRandomThought(heroes);
        Plan(FirstNarrativeId + day, hero->NameKey.GetString(), text.GetString(), time);
    }
}

void NotificationsService::Plan(int id, const std::string& title, const std::string& text, DateTime time) {
    _provider->CancelNotification(id);
    _provider->ScheduleNotification(id, title, text, time);
}

} // namespace dravelund

/*
 * Sets up the reminders at launch and keeps the parts that plan them. The constructor only stores
 * its references and registers the instance, while InitializeAsync creates the provider, notes
 * whether a reminder opened the game, and builds and runs both schedulers. After that the
 * stockpile series can be planned again on demand. The reading of the authored configuration is
 * defined here as well.
 */
#include "meta/notifications/notifications_service.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "meta/stockpile/reward_stockpile_configuration.h"

namespace dravelund {

// Neither key is required, unlike those of the stockpile series, so content may leave this part
// without texts.
void NotificationsConfiguration::GameReminder::Describe(Fields& fields) {
    fields("notificationTitleKey", NotificationTitleKey);
    fields("notificationBodyKey", NotificationBodyKey);
}

void NotificationsConfiguration::Stockpile::Describe(Fields& fields) {
    fields("notificationTitleKey", NotificationTitleKey).Required();
    fields("notificationBodyKey", NotificationBodyKey).Required();
    // The scheduler dereferences it without a check, so it has to be set.
    fields("rewardStockpileConfiguration", RewardStockpileConfiguration).Required();
}

void NotificationsConfiguration::Narrative::Describe(Fields& fields) {
    // Required because the scheduler falls back on this hero when none is unlocked.
    fields("hero", _hero).Required();
    fields("firstNotifications", _firstNotifications).NotEmpty();
}

void NotificationsConfiguration::Describe(Fields& fields) {
    fields("gameReminder", _gameReminderConfiguration);
    fields("stockpile", _stockpileNotificationConfiguration);
    fields("narrative", _narrativeNotificationsConfiguration);
}

NotificationsService::NotificationsService(const NotificationsConfiguration& configuration, IStorageService& storage,
                                           const ThoughtsNarrativeProvider& thoughts, const HeroesRegistry& heroes,
                                           IReminderBackend& backend)
    : _configuration(configuration),
      _storageService(storage),
      _thoughtsNarrativeProvider(thoughts),
      _heroesRegistry(heroes),
      _backend(backend) {
    // Checked before the assignment, so a failed second construction leaves the first instance
    // registered.
    if (Instance()) throw Error("Instance already exists");
    PerApplication<Ref<NotificationsService>>() = this;
}

Ref<NotificationsService> NotificationsService::Instance() {
    return PerApplication<Ref<NotificationsService>>();
}

std::unique_ptr<INotificationProvider> NotificationsService::CreateProvider(IReminderBackend& backend) {
    auto android = std::make_unique<AndroidNotificationsProvider>(backend);
    // Initialize guards its request for leave and the channel's registration itself, so a failure
    // in those keeps the Android provider. The mock stands in only when something else in it
    // throws, such as the check for the permission.
    if (Guarded([&] { android->Initialize(); })) return android;
    return std::make_unique<MockNotificationsProvider>();
}

void NotificationsService::InitializeAsync() {
    // Has to come first: both schedulers are given a reference to this provider and use it for as
    // long as they live.
    _provider = CreateProvider(_backend);
    // Asked once for each set-up and kept, so DidOpenNotification can be called later without the
    // provider.
    _didOpenNotification = _provider->DidUserOpenedNotification();
    _stockpileNotificationScheduler = std::make_unique<StockpileNotificationScheduler>(
        _configuration.StockpileNotificationConfiguration(), *_provider, _storageService);
    _narrativeThoughtsNotificationScheduler = std::make_unique<NarrativeThoughtsNotificationScheduler>(
        *_provider, _thoughtsNarrativeProvider, _configuration.NarrativeNotificationsConfiguration(), _storageService,
        _heroesRegistry);
    _stockpileNotificationScheduler->ConfigureNotifications();
    _narrativeThoughtsNotificationScheduler->ConfigureNotifications();
}

void NotificationsService::RescheduleStockpileNotifications() const {
    // The scheduler exists only once InitializeAsync has built it. Only this series is planned
    // again, since its times depend on how full the stockpile is and on its levels.
    if (_stockpileNotificationScheduler) _stockpileNotificationScheduler->ConfigureNotifications();
}

} // namespace dravelund

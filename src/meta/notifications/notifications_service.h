#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "meta/notifications/notification_provider.h"
#include "meta/notifications/notification_schedulers.h"

namespace dravelund {

// Plans a month of reminders at each launch: that the stockpile is full, and a hero's thought each day.
class NotificationsService : public Owner {
public:
    // There is one for the whole application: a second throws.
    NotificationsService(const NotificationsConfiguration& configuration, IStorageService& storage,
                         const ThoughtsNarrativeProvider& thoughts, const HeroesRegistry& heroes,
                         IReminderBackend& backend);
    // False until one has been made.
    static Ref<NotificationsService> Instance();

    // The device's reminders, or, where they cannot be set up, none at all: the failure is logged.
    static std::unique_ptr<INotificationProvider> CreateProvider(IReminderBackend& backend);

    // Sets up the provider and plans both series. It completes at once.
    void InitializeAsync();
    // Does nothing before that.
    void RescheduleStockpileNotifications() const;
    bool DidOpenNotification() const { return _didOpenNotification; }

private:
    const NotificationsConfiguration& _configuration;
    IStorageService& _storageService;
    const ThoughtsNarrativeProvider& _thoughtsNarrativeProvider;
    const HeroesRegistry& _heroesRegistry;
    IReminderBackend& _backend;
    std::unique_ptr<INotificationProvider> _provider;
    std::unique_ptr<StockpileNotificationScheduler> _stockpileNotificationScheduler;
    std::unique_ptr<NarrativeThoughtsNotificationScheduler> _narrativeThoughtsNotificationScheduler;
    bool _didOpenNotification = false;
};

} // namespace dravelund

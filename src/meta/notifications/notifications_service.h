#pragma once

#include "engine/content/asset.h"
#include "meta/notifications/notification_provider.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class HeroData;
class HeroesRegistry;
class IStorageService;
class RewardStockpileConfiguration;
class ThoughtsNarrativeProvider;

struct NotificationsConfiguration {
    struct Stockpile {
        void Describe(Fields& fields);

        LocalizationKey NotificationTitleKey, NotificationBodyKey;
        AssetRef<dravelund::RewardStockpileConfiguration> RewardStockpileConfiguration;
    };
    struct Narrative {
        void Describe(Fields& fields);

        AssetRef<HeroData> Hero; // Speaks the first ones, and all while no hero is unlocked.
        std::vector<LocalizationKey> FirstNotifications;
    };

    void Describe(Fields& fields);

    Stockpile StockpileNotificationConfiguration;
    Narrative NarrativeNotificationsConfiguration;
};

// Plans a month of reminders at each launch: that the stockpile is full, and a hero's thought each day.
class NotificationsService : public Owner {
public:
    // There is one for the whole application: a second throws.
    NotificationsService(const NotificationsConfiguration& configuration, IStorageService& storage,
                         const ThoughtsNarrativeProvider& thoughts, const HeroesRegistry& heroes,
                         IReminderBackend& backend);
    // False until one has been made.
    static Ref<NotificationsService> Instance();

    void Initialize();
    // Does nothing before that.
    void RescheduleStockpileNotifications();
    bool DidOpenNotification() const { return _provider && _provider->DidUserOpenedNotification(); }

private:
    void ScheduleThoughts();
    void Plan(int id, const std::string& title, const std::string& text, DateTime time);

    const NotificationsConfiguration& _configuration;
    IStorageService& _storageService;
    const ThoughtsNarrativeProvider& _thoughtsNarrativeProvider;
    const HeroesRegistry& _heroesRegistry;
    IReminderBackend& _backend;
    std::unique_ptr<INotificationProvider> _provider;
};

} // namespace dravelund

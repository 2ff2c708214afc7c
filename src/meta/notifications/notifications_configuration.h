/*
 * Holds the authored texts and settings of the reminders, one nested type for each series. The
 * top-level Describe reads the three as nested fields, and each scheduler is given only its own
 * part by reference, so the configuration must outlive the schedulers.
 */
#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class HeroData;
class RewardStockpileConfiguration;

// What the reminders say, authored with the application's scope.
class NotificationsConfiguration {
public:
    // The come-back series, which nothing plans.
    struct GameReminder {
        void Describe(Fields& fields);

        LocalizationKey NotificationTitleKey, NotificationBodyKey;
    };
    // The same title and body serve each day of the series.
    struct Stockpile {
        void Describe(Fields& fields);

        LocalizationKey NotificationTitleKey, NotificationBodyKey;
        // The type is written with its namespace because the member has the same name and would
        // otherwise hide it.
        AssetRef<dravelund::RewardStockpileConfiguration> RewardStockpileConfiguration;
    };
    class Narrative {
    public:
        void Describe(Fields& fields);

        // Speaks the first ones, and all while no hero is unlocked.
        const AssetRef<HeroData>& Hero() const { return _hero; }
        // In order of days: the first entry is for the day of the launch itself. There must be at
        // least one.
        const std::vector<LocalizationKey>& FirstNotifications() const { return _firstNotifications; }

    private:
        AssetRef<HeroData> _hero;
        std::vector<LocalizationKey> _firstNotifications;
    };

    void Describe(Fields& fields);

    const GameReminder& GameReminderConfiguration() const { return _gameReminderConfiguration; }
    const Stockpile& StockpileNotificationConfiguration() const { return _stockpileNotificationConfiguration; }
    const Narrative& NarrativeNotificationsConfiguration() const { return _narrativeNotificationsConfiguration; }

private:
    GameReminder _gameReminderConfiguration;
    Stockpile _stockpileNotificationConfiguration;
    Narrative _narrativeNotificationsConfiguration;
};

} // namespace dravelund

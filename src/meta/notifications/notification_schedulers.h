#pragma once

#include "meta/notifications/notifications_configuration.h"

namespace dravelund {

class HeroesRegistry;
class INotificationProvider;
class IStorageService;
class ThoughtsNarrativeProvider;

// That the stockpile is full: when the save says it will be, but never sooner than ten minutes, and again on six later
// days. Each plan is made afresh from the save and the clock.
class StockpileNotificationScheduler {
public:
    StockpileNotificationScheduler(const NotificationsConfiguration::Stockpile& configuration,
                                   INotificationProvider& provider, IStorageService& storage)
        : _configuration(configuration), _provider(provider), _storage(storage) {}

    void ConfigureNotifications() const;

private:
    const NotificationsConfiguration::Stockpile& _configuration;
    INotificationProvider& _provider;
    IStorageService& _storage;
};

// A hero's thought each day for a month, from the unlocked heroes; on the second launch the first ones are authored.
class NarrativeThoughtsNotificationScheduler {
public:
    NarrativeThoughtsNotificationScheduler(INotificationProvider& provider, const ThoughtsNarrativeProvider& thoughts,
                                           const NotificationsConfiguration::Narrative& configuration,
                                           IStorageService& storage, const HeroesRegistry& heroes)
        : _provider(provider), _thoughts(thoughts), _configuration(configuration), _storage(storage), _heroes(heroes) {}

    void ConfigureNotifications() const;

private:
    INotificationProvider& _provider;
    const ThoughtsNarrativeProvider& _thoughts;
    const NotificationsConfiguration::Narrative& _configuration;
    IStorageService& _storage;
    const HeroesRegistry& _heroes;
};

} // namespace dravelund

/*
 * Packs unlocks, purchases and collected rewards into an event name with at most three properties,
 * all fixed in the constructor. Many of the types also call PlayTime() there, so an event should
 * be built when the thing happens and not kept for later. Arguments are sent as given, and sending
 * once for each occurrence is up to the caller. In routing_table.cpp all these types share one
 * row, which leads to AmplitudeAnalyticsSender.
 */
#pragma once

#include "commerce/monetisation/analytics/analytics_constants.h"
#include "commerce/monetisation/analytics/base_analytics_event.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

// What the player unlocks, buys and collects between runs. The back ends know the misspelt names as they are.

struct AmbitionUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    // The hero is sent under ProgressionEventsConstants::Hero, while the hero and ultimate unlocks
    // below use HeroIdPropertyName. Changing one constant therefore leaves the other events as
    // they are.
    AmbitionUnlockedAnalyticsEvent(int index, const std::string& heroId)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::AmbitionUnlocked,
                             {{AnalyticsConstants::ProgressionEventsConstants::AmbitionIndex, index},
                              {AnalyticsConstants::ProgressionEventsConstants::Hero, heroId}}) {}
};

struct UnlockedHeroAnalyticsEvent : BaseAnalyticsEvent {
    explicit UnlockedHeroAnalyticsEvent(const std::string& heroId)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::HeroUnlocked,
                             {{AnalyticsConstants::HeroIdPropertyName, heroId}, PlayTime()}) {}
};

struct UnlockedHeroUltimateEvent : BaseAnalyticsEvent {
    // Has the same properties as UnlockedHeroAnalyticsEvent, so the event name alone says that the
    // ultimate was unlocked and not the hero.
    explicit UnlockedHeroUltimateEvent(const std::string& heroId)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::UltimateUnlocked,
                             {{AnalyticsConstants::HeroIdPropertyName, heroId}, PlayTime()}) {}
};

struct UnlockedSkinAnalyticsEvent : BaseAnalyticsEvent {
    explicit UnlockedSkinAnalyticsEvent(const std::string& skinId)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::SkinUnlocked,
                             {{AnalyticsConstants::ProgressionEventsConstants::SkinId, skinId}, PlayTime()}) {}
};

struct KeyRouletteAnalyticsEvent : BaseAnalyticsEvent {
    explicit KeyRouletteAnalyticsEvent(int spins)
        : BaseAnalyticsEvent(AnalyticsConstants::RouletteEventsConstants::KeyRoulette,
                             {{AnalyticsConstants::RouletteEventsConstants::RouletteNum, spins}, PlayTime()}) {}
};

struct MetaUpgradeUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    // The number is sent as MetaUpgradeLevel. These upgrades are told apart by a number, those of
    // PurchasableUpgradeUnlockedAnalyticsEvent by a string id.
    explicit MetaUpgradeUnlockedAnalyticsEvent(int number)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::MetaUpgradeUnlocked,
                             {{AnalyticsConstants::ProgressionEventsConstants::MetaUpgradeLevel, number}, PlayTime()}) {
    }
};

struct PurchasableUpgradeUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    explicit PurchasableUpgradeUnlockedAnalyticsEvent(const std::string& upgradeId)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::UpgradeUnlocked,
                             {{AnalyticsConstants::ProgressionEventsConstants::UpgradeId, upgradeId}, PlayTime()}) {}
};

struct UnlockedChestAnalyticsEvent : BaseAnalyticsEvent {
    // The inner braces make a list of one property. Nothing says which chest it was, so two chests
    // give two events that can differ only in play time.
    UnlockedChestAnalyticsEvent()
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::UnlockedChest, {PlayTime()}) {}
};

struct ChestRewardReceivedAnalyticsEvent : BaseAnalyticsEvent {
    ChestRewardReceivedAnalyticsEvent()
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::ChestRewardReceived, {PlayTime()}) {}
};

// One for each unit bought.
struct ProductBoughtAnalyticsEvent : BaseAnalyticsEvent {
    // The event has no quantity, so the price must be that of a single unit. Three units at 50
    // make three events of 50, which add up to 150; passing the total each time would add up to
    // 450.
    ProductBoughtAnalyticsEvent(const std::string& product, CurrencyEnum currency, int unitPrice)
        : BaseAnalyticsEvent(AnalyticsConstants::ProgressionEventsConstants::ProductBought,
                             {{AnalyticsConstants::ProductPropertyName, product},
                              {AnalyticsConstants::ProgressionEventsConstants::Currency, currency},
                              {AnalyticsConstants::ProgressionEventsConstants::Price, unitPrice}}) {}
};

struct IapProductBoughtAnalyticsEvent : BaseAnalyticsEvent {
    // Carries neither price nor currency, unlike ProductBoughtAnalyticsEvent, so sums over that
    // event's price do not include these purchases.
    explicit IapProductBoughtAnalyticsEvent(const std::string& product)
        : BaseAnalyticsEvent(AnalyticsConstants::Iap::IapProductBought,
                             {{AnalyticsConstants::ProductPropertyName, product}}) {}
};

struct DailyRewardAnalyticsEvent : BaseAnalyticsEvent {
    // Both properties are sent in either case: a reward for day 3 claimed without ads goes out as
    // day 3 and false, not with the flag left out.
    DailyRewardAnalyticsEvent(int day, bool claimedWithAds)
        : BaseAnalyticsEvent(AnalyticsConstants::DailyRewardEventConstants::DailyReward,
                             {{AnalyticsConstants::DailyRewardEventConstants::Day, day},
                              {AnalyticsConstants::DailyRewardEventConstants::ClaimedWithAds, claimedWithAds}}) {}
};

struct StockpileCollectedEvent : BaseAnalyticsEvent {
    // Tells only that a collection took place; the amount is not part of the event.
    StockpileCollectedEvent() : BaseAnalyticsEvent(AnalyticsConstants::StockpileEventsConstants::StockpileCollected) {}
};

struct StockpileCapacityUpgradedEvent : BaseAnalyticsEvent {
    // The level has the same key as in StockpileGainUpgradedEvent, and the event name tells
    // capacity from gain. Whether it is the level before or after the upgrade is decided by the
    // caller, who should do the same for both.
    explicit StockpileCapacityUpgradedEvent(int level)
        : BaseAnalyticsEvent(AnalyticsConstants::StockpileEventsConstants::StockpileCapacityUpgraded,
                             {{AnalyticsConstants::LevelPropertyName, level}, PlayTime()}) {}
};

struct StockpileGainUpgradedEvent : BaseAnalyticsEvent {
    explicit StockpileGainUpgradedEvent(int level)
        : BaseAnalyticsEvent(AnalyticsConstants::StockpileEventsConstants::StockpileGainUpgraded,
                             {{AnalyticsConstants::LevelPropertyName, level}, PlayTime()}) {}
};

} // namespace dravelund

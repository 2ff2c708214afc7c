/*
 * Defines the analytics events for progress and purchases outside a run. Each constructor turns
 * its arguments into a fixed event name and a list of properties for BaseAnalyticsEvent. Many also
 * add PlayTime(), which yields a complete pair of key and value and so stands in the list beside
 * the written ones. All of them are routed to the same sender by their type.
 */
#pragma once

#include "app/storage/wallet/currency.h"
#include "services/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// What the player unlocks, buys and collects between runs. The back ends know the misspelt names as they are.

struct AmbitionUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    // The index alone doesn't identify an ambition in the data, so the hero is sent along with it.
    AmbitionUnlockedAnalyticsEvent(int index, const std::string& heroId)
        : BaseAnalyticsEvent("ambition_unlocked", {{"ambition_idx", index}, {"hero", heroId}}) {}
};

struct UnlockedHeroAnalyticsEvent : BaseAnalyticsEvent {
    explicit UnlockedHeroAnalyticsEvent(const std::string& heroId)
        : BaseAnalyticsEvent("hero_unlocked", {{"hero_id", heroId}, PlayTime()}) {}
};

// Uses the same hero_id key as the unlocking of the hero, so the two can be matched by hero.
struct UnlockedHeroUltimateEvent : BaseAnalyticsEvent {
    explicit UnlockedHeroUltimateEvent(const std::string& heroId)
        : BaseAnalyticsEvent("ultimate_unlocked", {{"hero_id", heroId}, PlayTime()}) {}
};

struct UnlockedSkinAnalyticsEvent : BaseAnalyticsEvent {
    explicit UnlockedSkinAnalyticsEvent(const std::string& skinId)
        : BaseAnalyticsEvent("skin_unlocked", {{"skin_id", skinId}, PlayTime()}) {}
};

// The number of spins is sent as a value, so every spin uses the same event name.
struct KeyRouletteAnalyticsEvent : BaseAnalyticsEvent {
    explicit KeyRouletteAnalyticsEvent(int spins)
        : BaseAnalyticsEvent("key_roulette", {{"roulette_num", spins}, PlayTime()}) {}
};

// Identified by a number, unlike the purchasable upgrades below, which carry an id.
struct MetaUpgradeUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    explicit MetaUpgradeUnlockedAnalyticsEvent(int number)
        : BaseAnalyticsEvent("meta_upgrade_unlocked", {{"meta_upgrade_leve", number}, PlayTime()}) {}
};

struct PurchasableUpgradeUnlockedAnalyticsEvent : BaseAnalyticsEvent {
    explicit PurchasableUpgradeUnlockedAnalyticsEvent(const std::string& upgradeId)
        : BaseAnalyticsEvent("upgrade_unlocked", {{"upgrade_id", upgradeId}, PlayTime()}) {}
};

// The play time is the only property. The inner braces make a list with that single pair.
struct UnlockedChestAnalyticsEvent : BaseAnalyticsEvent {
    UnlockedChestAnalyticsEvent() : BaseAnalyticsEvent("unlcoked_chest", {PlayTime()}) {}
};

// A separate event from the unlocking, so opening a chest and receiving its reward can be counted
// independently.
struct ChestRewardReceivedAnalyticsEvent : BaseAnalyticsEvent {
    ChestRewardReceivedAnalyticsEvent() : BaseAnalyticsEvent("reward_received_chest", {PlayTime()}) {}
};

// One for each unit bought.
struct ProductBoughtAnalyticsEvent : BaseAnalyticsEvent {
    // The price is that of a single unit: three units at 50 make three events with a price of 50
    // each, and the total is their sum.
    ProductBoughtAnalyticsEvent(const std::string& product, CurrencyEnum currency, int unitPrice)
        : BaseAnalyticsEvent("product_bought", {{"product", product}, {"currency", currency}, {"price", unitPrice}}) {}
};

// Carries only the product, with no currency or price, unlike a purchase made with the game's own
// currencies.
struct IapProductBoughtAnalyticsEvent : BaseAnalyticsEvent {
    explicit IapProductBoughtAnalyticsEvent(const std::string& product)
        : BaseAnalyticsEvent("iap_product_bought", {{"product", product}}) {}
};

// The flag tells a claim made with ads from a plain one on the same day.
struct DailyRewardAnalyticsEvent : BaseAnalyticsEvent {
    DailyRewardAnalyticsEvent(int day, bool claimedWithAds)
        : BaseAnalyticsEvent("daily_reward", {{"day", day}, {"claimed_with_ads", claimedWithAds}}) {}
};

struct StockpileCollectedEvent : BaseAnalyticsEvent {
    StockpileCollectedEvent() : BaseAnalyticsEvent("stockpile_collected") {}
};

// Capacity and gain are upgraded separately, so each has its own event name and its own level.
struct StockpileCapacityUpgradedEvent : BaseAnalyticsEvent {
    explicit StockpileCapacityUpgradedEvent(int level)
        : BaseAnalyticsEvent("stockpile_capacity_upgraded", {{"level", level}, PlayTime()}) {}
};

struct StockpileGainUpgradedEvent : BaseAnalyticsEvent {
    explicit StockpileGainUpgradedEvent(int level)
        : BaseAnalyticsEvent("stockpile_gain_upgraded", {{"level", level}, PlayTime()}) {}
};

} // namespace dravelund

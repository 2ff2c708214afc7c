#pragma once

namespace dravelund {

class HeroData;
class IAnalyticsService;
class IStorageService;
class StatUpgradeCostData;
class StatUpgradeData;
class StatUpgradeLevelsProvider;
class UpgradeDropData;

// Raises a soul stat by one level and saves. The drop table gives a maxed stat once none can rise; that one stays.
void RaiseSoulStat(const StatUpgradeData& stat);

// A soul upgrade bought for a hero, as the paintings screen sells it: charged, raised and counted for the hero.
class PaintingUpgradeSale {
public:
    PaintingUpgradeSale(IStorageService& storage, const StatUpgradeCostData& costs, const UpgradeDropData& drops,
                        IAnalyticsService& analytics)
        : _storage(storage), _costs(costs), _drops(drops), _analytics(analytics) {}

    // The stat raised, or null with nothing changed when the gold does not cover the price.
    const StatUpgradeData* TryBuy(const HeroData& hero);

private:
    IStorageService& _storage;
    const StatUpgradeCostData& _costs;
    const UpgradeDropData& _drops;
    IAnalyticsService& _analytics;
};

} // namespace dravelund

#pragma once

#include "shell/storage/wallet/currency.h"

namespace dravelund {

class HeroData;
class HeroesRegistry;
class IMindService;
class IStorageService;
class StatUpgradeCharactersData;
class StatUpgradeCostData;

// Says whether a soul upgrade can be bought, and for how much. Whoever sells one charges, raises and counts it.
class IHeroUpgradeService {
public:
    static constexpr CurrencyEnum UPGRADE_CURRENCY = CurrencyEnum::Gold;

    virtual ~IHeroUpgradeService() = default;

    virtual bool IsAnyHeroUpgradeAvailableAndAffordable() const = 0;
    // Whether some hero has an ambition stage to claim.
    virtual bool IsAnyHeroesMindUpgradeAvailable() const = 0;
    // Goes by the hero's cap alone.
    virtual bool IsUpgradeAvailable(const HeroData& hero) const = 0;
    virtual bool IsUpgradeAvailableAndAffordable(const HeroData& hero) const = 0;
    virtual int GetUpgradeCost() const = 0;
    // The soul level.
    virtual int GetUpgradeLevel() const = 0;
};

class HeroUpgradeService : public IHeroUpgradeService {
public:
    HeroUpgradeService(IStorageService& storage, const StatUpgradeCharactersData& caps,
                       const StatUpgradeCostData& costs, const HeroesRegistry& heroes, IMindService& minds)
        : _storage(storage), _caps(caps), _costs(costs), _heroes(heroes), _minds(minds) {}

    bool IsAnyHeroUpgradeAvailableAndAffordable() const override;
    bool IsAnyHeroesMindUpgradeAvailable() const override;
    bool IsUpgradeAvailable(const HeroData& hero) const override;
    bool IsUpgradeAvailableAndAffordable(const HeroData& hero) const override;
    int GetUpgradeCost() const override;
    int GetUpgradeLevel() const override;

private:
    IStorageService& _storage;
    const StatUpgradeCharactersData& _caps;
    const StatUpgradeCostData& _costs;
    const HeroesRegistry& _heroes;
    IMindService& _minds;
};

} // namespace dravelund

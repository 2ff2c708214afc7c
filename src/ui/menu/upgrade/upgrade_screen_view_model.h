#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"
#include "ui/screens/view.h"

namespace dravelund {

class BaseRouletteRewardItem;
class HeroData;
class IAnalyticsService;
class IRouletteService;
class IStorageService;
class MainMenuStateMachine;
class StatUpgradeCostData;
class StatUpgradeData;
class UpgradeDropData;

// The upgrade screen: prices the next soul upgrade, sells it, spins the key roulette. Its properties are snapshots,
// right after each operation. Its purchases raise a stat but count for no hero, so the soul level stays.
class UpgradeScreenViewModel : public IViewModel {
public:
    static constexpr CurrencyEnum UpgradeCurrency = CurrencyEnum::Gold;

    UpgradeScreenViewModel(IStorageService& storage, IAnalyticsService& analytics, IRouletteService& roulette,
                           const StatUpgradeCostData& costs, const UpgradeDropData& drops,
                           MainMenuStateMachine& stateMachine)
        : AnalyticsService(analytics),
          _storage(storage),
          _roulette(roulette),
          _costs(costs),
          _drops(drops),
          _stateMachine(stateMachine) {}

    void Show();
    void Hide() const { OnHideRequestedEvent.Raise(); }
    void Close();

    void UpdateCosts();
    void Upgrade();
    // The roulette's upgrade reward: the same raise, with no price.
    void FreeUpgrade();
    void KeyRoulette();
    void FinishUpgrade();
    void OpenChronologyScreen(HeroData& hero) const { OnOpenChronologyEvent.Raise(hero); }

    int UpgradeNum = 0;
    int UpgradeCost = 0;
    bool HasUpgrade = false;
    bool CanAfford = false;
    bool RouletteUnlocked = false;
    int KeyRouletteCost = 0;
    bool CanKeyRoulette = false;

    Event<> OnShowRequestedEvent, OnHideRequestedEvent, UpgradeAnimationFinishedEvent;
    Event<HeroData&> OnOpenChronologyEvent;
    Event<const StatUpgradeData&> OnUpgradedEvent;
    Event<const BaseRouletteRewardItem&> OnRouletteEvent;

    IAnalyticsService& AnalyticsService;

private:
    int SoulLevel() const;
    // Raises the drawn stat for the purchase that follows the soul level, and reports it.
    void RaiseDrawnStat(int soulLevel);

    IStorageService& _storage;
    IRouletteService& _roulette;
    const StatUpgradeCostData& _costs;
    const UpgradeDropData& _drops;
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund

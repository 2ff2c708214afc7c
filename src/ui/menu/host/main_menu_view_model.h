#pragma once

#include "core/utils/observable.h"
#include "meta/stockpile/reward_stockpile_listener.h"
#include "ui/screens/view.h"

namespace dravelund {

class IAnalyticsService;
class IapProductRegistry;
class IRewardStockpileService;
class IStorageService;
class MainMenuStateMachine;
struct MainMenuScreen;

// The hub: which of its buttons are unlocked, and where each of them leads.
class MainMenuViewModel : public IViewModel {
public:
    MainMenuViewModel(IAnalyticsService& analytics, IStorageService& storage, MainMenuStateMachine& stateMachine,
                      IapProductRegistry& products, IRewardStockpileService& rewardStockpile);
    ~MainMenuViewModel() override { Dispose(); }

    void Dispose() { _stockpileListener.Dispose(); }

    void Show() const { OnShowRequestedEvent.Raise(); }
    void ForceHide() const { OnForceHideRequestedEvent.Raise(); }
    void OpenHeroesWithEffect() const { OnOpenHeroesRequestedEvent.Raise(); }

    void Play();
    void GameModeSelection();
    void Heroes();
    void Shop();
    void ShopAndShowStockpile();
    void Achievements();
    void InfinityGame();
    void Legend();
    void Settings();
    void DailyRewards();
    // A screen of the menu's list that has a button of its own on the hub.
    void Open(const MainMenuScreen& screen);

    // The tutorial unlocks these as it goes; it saves them itself.
    void SetAchievementsMenuUnlocked(bool value) { IsAchievementsMenuUnlocked.SetValue(value); }
    void SetShopMenuUnlocked(bool value) { IsShopMenuUnlocked.SetValue(value); }
    void SetDailyRewardMenuUnlocked(bool value) { IsDailyRewardMenuUnlocked.SetValue(value); }
    void SetHeroesMenuUnlocked(bool value) { IsHeroesMenuUnlocked.SetValue(value); }
    void SetGameEventMenuUnlocked(bool value) { IsGameEventsUnlocked.SetValue(value); }

    void UnlockNewcomersOffer() { CanCreateNewcomersOfferProduct.SetValue(CanCreatePlayerComboProductValue()); }

    Event<> OnShowRequestedEvent, OnForceHideRequestedEvent, OnOpenHeroesRequestedEvent;
    Observable<bool> IsAchievementsMenuUnlocked{true}, IsShopMenuUnlocked{true}, IsDailyRewardMenuUnlocked{true},
        IsHeroesMenuUnlocked{true}, IsGameEventsUnlocked{true};
    // Whether the new player's timed offer may be shown. It outlives the menu scene.
    static Observable<bool> CanCreateNewcomersOfferProduct;

    IRewardStockpileService& RewardStockpileService;
    IStorageService& StorageService;

private:
    // The offer opens for two days once the player has the mind and three runs, and has bought neither it nor the
    // Midas, nor owns its hero.
    bool CanCreatePlayerComboProductValue() const;

    MainMenuStateMachine& _stateMachine;
    IapProductRegistry& _products;
    RewardStockpileListener _stockpileListener;
};

} // namespace dravelund

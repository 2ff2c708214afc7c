/*
 * Decides where each hub button leads and which buttons start unlocked. Nearly every operation
 * just enters a state of the menu's state machine, which does the rest. The constructor copies the
 * saved tutorial progress into the observable flags that the view follows; later unlocks come
 * through the setters. It also works out whether the new player's combo may be offered, a result
 * held in a static flag and worked out again on UnlockNewcomersOffer.
 */
#include "ui/menu/host/main_menu_view_model.h"

#include "gameplay/actors/hero_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/legend/legend_screen_view_model.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

// False until a view model has checked the conditions. Each new view model overwrites the value
// left by the one before.
Observable<bool> MainMenuViewModel::CanCreateNewcomersOfferProduct{false};

MainMenuViewModel::MainMenuViewModel(IAnalyticsService& analytics, IStorageService& storage,
                                     MainMenuStateMachine& stateMachine, IapProductRegistry& products,
                                     IRewardStockpileService& rewardStockpile)
    : RewardStockpileService(rewardStockpile),
      StorageService(storage),
      _stateMachine(stateMachine),
      _products(products),
      _stockpileListener(rewardStockpile, analytics) {
    const UserTutorialProgressionData& tutorial = storage.User().Data().TutorialProgressionData;
    IsAchievementsMenuUnlocked.SetValue(tutorial.AchievementsMenuUnlocked);
    IsShopMenuUnlocked.SetValue(tutorial.ShopMenuUnlocked);
    IsDailyRewardMenuUnlocked.SetValue(tutorial.DailyRewardsUnlocked);
    IsHeroesMenuUnlocked.SetValue(tutorial.HeroesUnlocked);
    IsGameEventsUnlocked.SetValue(tutorial.GameEventsUnlocked);
    // Reads StorageService and _products, so it can run only once both references are bound.
    CanCreateNewcomersOfferProduct.SetValue(CanCreatePlayerComboProductValue());
    _stockpileListener.Initialize();
}

void MainMenuViewModel::Play() {
    _stateMachine.Enter<LoadGameState>();
}

void MainMenuViewModel::GameModeSelection() {
    _stateMachine.Enter<DescentScreenState>();
}

void MainMenuViewModel::Heroes() {
    _stateMachine.Enter<UpgradeState>();
}

void MainMenuViewModel::Shop() {
    _stateMachine.Enter<ShopState>();
}

void MainMenuViewModel::ShopAndShowStockpile() {
    _stateMachine.Enter<ShopState>();
    // Enter returns no state, so the active one is checked: if something other than the shop is
    // active by now, the stockpile request is dropped.
    if (auto* shop = dynamic_cast<ShopState*>(_stateMachine.ActiveState())) shop->ShowStockpile();
}

void MainMenuViewModel::Achievements() {
    _stateMachine.Enter<AchievementsState>();
}

void MainMenuViewModel::InfinityGame() {
    _stateMachine.Enter<GameEventsState>();
}

void MainMenuViewModel::Legend() {
    _stateMachine.Enter<LegendScreenState>();
}

void MainMenuViewModel::Settings() {
    _stateMachine.Enter<SettingsState>();
}

void MainMenuViewModel::DailyRewards() {
    _stateMachine.Enter<DailyScreenState>();
}

void MainMenuViewModel::Open(const MainMenuScreen& screen) {
    screen.Enter(_stateMachine);
}

// Despite being const, this writes to the user's data: the first call that passes every check
// starts the offer's clock.
bool MainMenuViewModel::CanCreatePlayerComboProductValue() const {
    UserData& user = StorageService.User().Data();
    if (!user.TutorialProgressionData.MindUnlocked) return false;
    // Two started games are too few; the third opens the way.
    if (user.GamesStarted <= 2) return false;
    IapStorageData& iap = user.IapStorageData;
    if (iap.DidBuyNewPlayerCombo || iap.DidBuyMidas) return false;
    const AssetRef<NewPlayerComboProduct>& combo = _products.NewPlayerComboProduct();
    // Without a combo product or its hero there is nothing to sell, and a hero already unlocked
    // would be sold twice.
    if (!combo || !combo->HeroData || StorageService.HeroesProvider().IsUnlocked(combo->HeroData->CharacterId()))
        return false;
    // A default DateTime means the clock hasn't started. Setting it after the other checks keeps
    // the two days from running out while the player can't yet get the offer. If it starts on
    // Monday at 10:00 it ends on Wednesday at 10:00, and later calls keep that end.
    if (iap.NewPlayerComboEndTime == DateTime{}) iap.NewPlayerComboEndTime = DateTime::UtcNow() + TimeSpan::FromDays(2);
    return DateTime::UtcNow() <= iap.NewPlayerComboEndTime;
}

} // namespace dravelund

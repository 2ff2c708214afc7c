/*
 * Plays the guided unlocks of the hub, each step a chain of routines run by its `Start`. A step
 * waits for the main menu, writes its progress to the save, and then leads the player on by
 * pairing a highlighted mask with a wait for a press or for the next state. The steps share the
 * save, the view models and the masks, which are filled in by the screens that own them. Flags are
 * saved before the long guided parts, so a player who leaves halfway keeps what was unlocked.
 */
#include "ui/menu/tutorial/meta_tutorial_steps.h"

#include "engine/ui/canvas.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/books_service.h"
#include "meta/rewards/reward_service.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/heroes/heroes_screen.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/tutorial/meta_tutorial_config.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

// Returns to the hub twice: `UpgradeStep` ends by entering the main menu again, because the play
// panel highlighted last belongs to it. The step is over only when the game starts loading.
Routine WelcomeMetaStep::Start() {
    co_await WaitForState<MainMenuState>();
    LockPortrait();
    co_await UnlockFirstHero();
    // Saved now: a welcome left after its hero is not given again.
    Progression().WelcomeFeatureReceived = true;
    _storage.SaveAll();
    co_await UpgradeStep();
    co_await ShowMaskUntilEnterState<LoadGameState>(_masks.PlayPanelMask);
}

// Takes the first character of the pool; `at` throws if the pool is empty. A hero with no saved
// record is not marked unlocked, yet still becomes the current one. Everything is saved before the
// reward screen opens, so closing the game on that screen loses nothing.
Routine WelcomeMetaStep::UnlockFirstHero() {
    HeroData& hero = *_config.CharactersPool->Characters().at(0);
    if (HeroStorageData* saved = _storage.HeroesProvider().GetHeroData(hero.CharacterId())) saved->IsUnlocked = true;
    _gameStartupService.SetHero(hero);
    _gameStartupService.SetHeroSkin(*_heroSkinsService.GetSelectedSkin(hero));
    Progression().HeroesUnlocked = true;
    _storage.SaveAll();

    // The reward screen may outlive this routine.
    const auto shown = std::make_shared<bool>(false);
    _rewardService.ShowReward(UnlockedHeroReward{AssetRef<HeroData>(hero)}, [shown] { *shown = true; });
    co_await WaitUntil([shown] { return *shown; });
}

Routine WelcomeMetaStep::UpgradeStep() {
    co_await WaitForFeatureView(_registry.HeroesFeatureUnlockView);
    // Held while the hub leads to the heroes screen by itself.
    _context.EnableNotificationLock();
    // The menu entry is unlocked before the screen is opened, and the lock is dropped only after
    // `UpgradeState` is reached, so it covers the whole passage between the two.
    _mainMenuViewModel.SetHeroesMenuUnlocked(true);
    _mainMenuViewModel.OpenHeroesWithEffect();
    co_await WaitForState<UpgradeState>();
    _context.DisableNotificationLock();

    co_await ShowUntilTrigger(_masks.UpgradeMenuButtonMask, NoTimeLimit);
    // The paintings open: no press reaches the screen below until they stand.
    _context.MainRaycaster().SetReceivesInput(false);
    co_await WaitForSeconds(1);
    _context.MainRaycaster().SetReceivesInput(true);
    // `PaintingsScreenView` triggers this mask only after the reveal and the stats panel are over,
    // so the back button is not highlighted while it is still disabled.
    co_await ShowUntilTrigger(_masks.UpgradePanelUpgradeButtonMask, NoTimeLimit);
    co_await ShowUntilTrigger(_masks.UpgradePanelBackButtonMask, NoTimeLimit);
    // The welcome goes on to the play button, which needs the hub and not the upgrade screen.
    _stateMachine.Enter<MainMenuState>();
}

// All three flags go into one save before either feature is presented. `UnlockShopMenu` ends
// inside the shop, so the second wait holds the daily rewards back until the player has returned
// to the hub.
Routine ShopMetaStep::Start() {
    co_await WaitForState<MainMenuState>();
    UserTutorialProgressionData& progression = Progression();
    progression.ShopFeatureReceived = true;
    progression.ShopMenuUnlocked = true;
    progression.DailyRewardsUnlocked = true;
    _storage.SaveAll();
    co_await UnlockShopMenu();
    co_await WaitForState<MainMenuState>();
    co_await UnlockDailyRewards();
}

Routine ShopMetaStep::UnlockShopMenu() {
    co_await WaitForFeatureView(_registry.ShopFeatureUnlockView);
    // The stockpile is full before the shop button becomes usable, so the first visit finds it
    // stocked.
    _rewardStockpileService.FillUp();
    _mainMenuViewModel.SetShopMenuUnlocked(true);
    co_await ShowMaskUntilEnterState<ShopState>(_masks.ShopMenuButtonMask);
    // Without ads the daily ads are hidden, and a highlight there would hold the lock for nothing.
    if (_storage.User().Data().IapStorageData.DidBuyDisableAds) co_return;
    _shopViewModel.ShowDailyRewards();
    co_await ShowUntilTrigger(_masks.ShopDailyRewardButtonMask, NoTimeLimit);
}

Routine ShopMetaStep::UnlockDailyRewards() {
    co_await WaitForFeatureView(_registry.DailyRewardFeatureUnlockView);
    _mainMenuViewModel.SetDailyRewardMenuUnlocked(true);
    // Left with the alms untaken, the hub shows the hand again: the lesson ends with its gift taken.
    do {
        co_await ShowMaskUntilEnterState<DailyScreenState>(_masks.DailyRewardMenuButtonMask);
        // Ends in one of two ways: the reward is claimed, which finishes the lesson, or the screen
        // is left with the reward still there, which waits for the hub and shows the mask again.
        // The body runs at least once, so a reward already claimed still gets one guided visit to
        // the screen.
        co_await WaitUntil([this] { return !_dailyRewards.CanClaimCurrentReward() || !IsIn<DailyScreenState>(); });
        if (!_dailyRewards.CanClaimCurrentReward()) co_return;
        co_await WaitForState<MainMenuState>();
    } while (_dailyRewards.CanClaimCurrentReward());
}

// Adds each configured book to the player's books and returns matching records for the reward
// screen. With no books configured, the list is empty.
std::vector<BaseReward> MindMetaStep::GiveBooks() {
    std::vector<BaseReward> rewards;
    for (const AssetRef<BookSo>& book : _config.BooksToGive) {
        _booksService.AddBook(*book);
        rewards.emplace_back(BookReward{book});
    }
    return rewards;
}

Routine MindMetaStep::Start() {
    co_await WaitForState<MainMenuState>();
    LockPortrait();
    // The books are added here, ahead of the save; the list is kept only to be shown further down.
    const std::vector<BaseReward> books = GiveBooks();
    Progression().MindUnlocked = true;
    _storage.SaveAll();

    co_await WaitForFeatureView(_registry.MindFeatureUnlockView);
    co_await ShowMaskUntilEnterState<UpgradeState>(_masks.HeroesMenuButtonMask);
    // The panel may be absent; the list then keeps its position and the step goes on.
    if (HeroesScreen* heroes = _context.HeroSelectionPanel()) heroes->ScrollToElement(0);
    co_await ShowUntilTrigger(_masks.MindMenuButtonMask, NoTimeLimit);
    co_await WaitForSeconds(1);
    _rewardService.ShowRewards(books);
    // Gives the reward screen time to take the overlay lock. Checked at once, the lock could still
    // read as free and the library would be highlighted under the books.
    co_await WaitForSeconds(1);
    co_await LibraryStep();
    co_await ShowTip();
}

Routine MindMetaStep::LibraryStep() {
    // The mind screen writes its mask as it first starts; the reward screen holds the lock while the books show.
    co_await WaitUntil([this] { return _masks.LibraryButtonMask && !_context.OverlayNotificationLock().Value(); });
    // Nothing presses it: the highlight only draws the eye before the books open by themselves.
    co_await ShowUntilTrigger(_masks.LibraryButtonMask, 4);
    if (_mindScreenContext.MindScreen) _mindScreenContext.MindScreen->OpenOwnedBooksPanel();
}

Routine MindMetaStep::ShowTip() {
    co_await WaitForState<MainMenuState>();
    // The pause comes before the lock is checked, so an overlay that opens together with the hub
    // is waited for as well.
    co_await WaitForSeconds(0.5f);
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    _context.MindTipPopup().Open();
}

// With no painting bought, the welcome alone is enough; with one bought, at least 3 games must
// have been started; with two or more there is no reminder. So one painting and 2 games gives
// false, and one painting and 3 games depends on whether an upgrade can be afforded.
bool PaintingReminderMetaStep::ShouldRemindPlayer() const {
    const int bought = _upgradeService.GetUpgradeLevel();
    if (bought > 1 || !Progression().WelcomeFeatureReceived) return false;
    if (bought == 1 && _storage.User().Data().GamesStarted < 3) return false;
    return _upgradeService.IsAnyHeroUpgradeAvailableAndAffordable();
}

// Takes the same road as the welcome's upgrade step, but first lets other overlays finish. It
// leaves the player on the upgrade screen, and its last highlight has a time limit, so the step
// can end without a purchase.
Routine PaintingReminderMetaStep::Start() {
    co_await WaitForState<MainMenuState>();
    LockPortrait();
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    co_await WaitForFeatureView(_registry.HeroesFeatureUnlockView);
    _context.EnableNotificationLock();
    _mainMenuViewModel.SetHeroesMenuUnlocked(true);
    _mainMenuViewModel.OpenHeroesWithEffect();
    co_await WaitForState<UpgradeState>();
    _context.DisableNotificationLock();
    co_await ShowUntilTrigger(_masks.UpgradeMenuButtonMask, NoTimeLimit);
    co_await ShowUntilTrigger(_masks.UpgradePanelUpgradeButtonMask, 3);
}

} // namespace dravelund

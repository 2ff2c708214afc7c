/*
 * Chooses which guided unlock, if any, the player gets on entering the menu. Start tests them in a
 * fixed order and launches at most one, returning true when it did so that the caller holds back
 * its own screens. The unlocks for achievements and game events run here; the others are separate
 * steps that own their routines. Game events can also come due while the menu is open, through the
 * upgrade count event, so both ways lead through one guarded start.
 */
#include "ui/menu/tutorial/meta_tutorial_service.h"

#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/tutorial/meta_tutorial_config.h"

namespace dravelund {

MetaTutorialService::MetaTutorialService(MetaTutorialServices& services, MetaTutorialConfig& config,
                                         IGameStartupService& startup, WelcomeMetaStep& welcome, ShopMetaStep& shop,
                                         MindMetaStep& mind, PaintingReminderMetaStep& reminder)
    : BaseMetaTutorialStep(services),
      _config(config),
      _startup(startup),
      _welcome(welcome),
      _shop(shop),
      _mind(mind),
      _reminder(reminder) {
    // Start looks at the upgrade count only when called; this listener catches the upgrade that
    // reaches the threshold later.
    _storage.StatUpgradeLevels().IncreasedUpgradesCountEvent.Subscribe(&_upgradeListener,
                                                                       [this] { HandleIncreasedUpgradesCountEvent(); });
}

void MetaTutorialService::Dispose() {
    _upgradeListener.Reset();
}

bool MetaTutorialService::Start() {
    const UserTutorialProgressionData& progression = Progression();
    const int gamesStarted = _storage.User().Data().GamesStarted;
    // Comes before the test for all features, so the reminder can appear even for a player who has
    // unlocked everything.
    if (_reminder.ShouldRemindPlayer()) {
        _reminder.StartRoutine(_reminder.Start());
        return true;
    }
    if (progression.DidUnlockAllFeatures) {
        UnlockAll();
        // Opening the menus shows nothing to the player, so the caller may go on to its own
        // screens.
        return false;
    }
    if (!progression.WelcomeFeatureReceived) {
        _welcome.StartRoutine(_welcome.Start());
        return true;
    }
    if (gamesStarted >= 1 && !progression.ShopFeatureReceived) {
        _shop.StartRoutine(After(1, _shop.Start()));
        return true;
    }
    // Not a step of its own: it makes the newcomer offer available and the search goes on.
    if (gamesStarted > 1 && progression.ShopFeatureReceived) _mainMenuViewModel.UnlockNewcomersOffer();
    if (DidFinishStoryAsFirstHero() && !progression.MindUnlocked) {
        _mind.StartRoutine(After(1, _mind.Start()));
        return true;
    }
    if (gamesStarted >= 3 && !progression.AchievementsFeatureReceived) {
        StartRoutine(UnlockAchievementsMenu());
        return true;
    }
    if (GameEventsAreDue()) {
        StartUnlockGameEventsMenu();
        return true;
    }
    return false;
}

// Puts a pause before a step, and ends when the step does.
Routine MetaTutorialService::After(float seconds, Routine step) {
    co_await WaitForSeconds(seconds);
    co_await std::move(step);
}

void MetaTutorialService::UnlockAll() {
    // The saved flags and the view model are set together, so that the open menu matches the
    // record without being rebuilt.
    UserTutorialProgressionData& progression = Progression();
    progression.AchievementsMenuUnlocked = true;
    progression.ShopMenuUnlocked = true;
    progression.RouletteUnlocked = true;
    progression.DailyRewardsUnlocked = true;
    progression.HeroesUnlocked = true;
    progression.GameEventsUnlocked = true;
    _mainMenuViewModel.SetAchievementsMenuUnlocked(true);
    _mainMenuViewModel.SetShopMenuUnlocked(true);
    _mainMenuViewModel.SetDailyRewardMenuUnlocked(true);
    _mainMenuViewModel.SetHeroesMenuUnlocked(true);
    _mainMenuViewModel.SetGameEventMenuUnlocked(true);
}

bool MetaTutorialService::DidFinishStoryAsFirstHero() const {
    // Looks at the pool's first hero, whichever hero is selected now. The pool must hold at least
    // one.
    const AssetRef<HeroData> hero = _config.CharactersPool->Characters().at(0);
    const AssetRef<RunScenario> story = _startup.TryGetHeroStoryScenario(*hero);
    if (!story) return false;
    const HeroStorageData* saved = _storage.HeroesProvider().GetHeroData(hero->CharacterId());
    // A hero without a saved record counts as not finished. With a story of 3 stages, the third
    // completed stage is what makes this true.
    return saved && saved->StoryModeData.CompletedStageNumber >= story->StagesCount();
}

bool MetaTutorialService::GameEventsAreDue() const {
    // The soul level is one more than the upgrades bought: with a threshold of 10, the ninth
    // upgrade makes the events due.
    return _storage.StatUpgradeLevels().UpgradesCount() + 1 >= _config.UnlockGameEventsSoulLevel &&
           !Progression().GameEventsFeatureReceived;
}

void MetaTutorialService::HandleIncreasedUpgradesCountEvent() {
    if (GameEventsAreDue()) StartUnlockGameEventsMenu();
}

void MetaTutorialService::StartUnlockGameEventsMenu() {
    // GameEventsFeatureReceived is set only after the card closes, so the events stay due while
    // the routine waits. Without this flag, a tenth upgrade bought in that time would start a
    // second card.
    if (_gameEventsStarted) return;
    _gameEventsStarted = true;
    StartRoutine(UnlockGameEventsMenu());
}

Routine MetaTutorialService::UnlockAchievementsMenu() {
    co_await WaitForMainMenu();
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    co_await WaitForFeatureView(_registry.AchievementsFeatureUnlockView, true);
    // Both together, after the card: a player who leaves in between sees the card again, never a locked button.
    UserTutorialProgressionData& progression = Progression();
    progression.AchievementsFeatureReceived = true;
    progression.AchievementsMenuUnlocked = true;
    _storage.SaveAll();
    _mainMenuViewModel.SetAchievementsMenuUnlocked(true);
    // The highlight comes after the menu is unlocked, since it lasts until the player enters the
    // achievements, which needs a working button.
    co_await ShowMaskUntilEnterState<AchievementsState>(_masks.AchievementMenuButtonMask);
}

Routine MetaTutorialService::UnlockGameEventsMenu() {
    co_await WaitForMainMenu();
    co_await WaitForFeatureView(_registry.GameEventsUnlockView, true);
    UserTutorialProgressionData& progression = Progression();
    // Recorded after the card, as for the achievements: leaving while it is still up brings it
    // again at a later entry. The save comes before the highlight, so leaving during that does not
    // repeat the card.
    progression.GameEventsFeatureReceived = true;
    progression.GameEventsUnlocked = true;
    _storage.SaveAll();
    _mainMenuViewModel.SetGameEventMenuUnlocked(true);
    co_await ShowMaskUntilEnterState<GameEventsState>(_masks.GameEventsMenuButtonMask);
}

} // namespace dravelund

/*
 * Decides what meets the player on entering the menu. Start runs once through a fixed order: story
 * rewards, rating and compensation get their turn whatever the tutorial does, while the descent
 * screen, the ambition panel and the offers exclude one another and give way to a guided unlock.
 * The panel and the offers run as routines that wait until the overlay lock is free. The offer
 * routine then takes the lock, picks a window from the user's record and moves that record on, so
 * the next choice differs.
 */
#include "ui/menu/tutorial/content_presentation_service.h"

#include "core/utils/instantiator.h"
#include "engine/base/log.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/story/story_progress_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/compensation/upgrade_compensation_service.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/rate/rate_us.h"
#include "ui/menu/tutorial/meta_tutorial_service.h"

namespace dravelund {

void ContentPresentationService::Start() {
    // The result is kept and not acted on yet, because the three calls below must run even when a
    // guided unlock has begun.
    const bool tutorialTookOver = _tutorial.Start();
    _story.GiveAvailableRewards();
    if (_rate.CanRate()) _rate.Rate();
    if (!_compensation.UpgradeCompensationIsReceived()) _compensation.GetUpgradeCompensation();
    if (tutorialTookOver) return;
    if (ShouldOpenDescentScreen()) {
        _stateMachine.Enter<DescentScreenState>();
        return;
    }
    if (ShouldShowAmbitionReachedPopup()) {
        ShowAmbitionReward();
        return;
    }
    TryShowOffers();
}

bool ContentPresentationService::ShouldOpenDescentScreen() const {
    const DescendModeStorageProvider& descent = _storage.DescendModeStorageProvider();
    // A last seen index of 1 with world 2 unlocked opens the screen. This code does not update the
    // seen index, so the screen opens on each entry until something else does.
    return descent.GetLastSeenWorldUnlockSequenceIdx() != descent.GetUnlockedWorldIdx();
}

bool ContentPresentationService::ShouldShowAmbitionReachedPopup() const {
    const AssetRef<HeroData> hero = _startup.Hero();
    // GetHeroMind is reached only for a hero known to have a mind.
    if (!hero || !_minds.MindExists(*hero)) return false;
    const HeroAmbitions& ambitions = _minds.GetHeroMind(*hero).Ambitions;
    return !ambitions.DidUnlockAllAmbitions() && !ambitions.DidAcknowledgeLastReachedAmbition;
}

void ContentPresentationService::ShowAmbitionReward() {
    const HeroAmbitions& ambitions = _minds.GetHeroMind(*_startup.Hero()).Ambitions;
    if (!ambitions.LastReachedAmbitionStage) {
        Log::Error("Last reached ambition stage is missing");
        return;
    }
    StartRoutine(ShowingAmbitionReward(*ambitions.LastReachedAmbitionStage));
}

// The stage is a reference kept across the wait, so the hero's ambitions must stay in place until
// Setup has run.
Routine ContentPresentationService::ShowingAmbitionReward(const AmbitionStage& stage) {
    while (_context.OverlayNotificationLock().Value())
        co_await WaitForSeconds(1.5f);
    const Ref<AmbitionReachedPanelView> panel = _instantiator.Instantiate(
        Ref<AmbitionReachedPanelView>(_templates.AmbitionReachedPanelView()), &_context.RootCanvas().GetTransform());
    panel->Setup(stage);
}

void ContentPresentationService::TryShowOffers() {
    const UserData& user = _storage.User().Data();
    // Offers begin with the fourth game started, and not before the time that the previous round
    // stored.
    if (user.GamesStarted < 4 || user.IapStorageData.NextOfferShowTime > DateTime::UtcNow()) return;
    StartRoutine(ShowingOffers());
}

// The order of the tests is the priority. The two messages come first, from 7 and 11 games on: a
// player with 11 games who has seen neither gets the community one now and the music one next.
// After that the counter alternates: at 0 the newcomer offer if available, at 1 Midas if not
// bought, and in both cases DisableAds as the fallback until it is bought.
MenuOffer ChooseOffer(const UserData& user, bool newcomerOfferAvailable) {
    const UserTutorialProgressionData& tutorial = user.TutorialProgressionData;
    const IapStorageData& iap = user.IapStorageData;
    const bool even = iap.OfferShowCounter % 2 == 0;
    if (user.GamesStarted > 6 && !tutorial.DidShowJoinCommunityMessage) return MenuOffer::JoinCommunity;
    if (user.GamesStarted >= 11 && !tutorial.DidShowMusicMessage) return MenuOffer::Music;
    if (newcomerOfferAvailable && even) return MenuOffer::Newcomer;
    if (!iap.DidBuyMidas && !even) return MenuOffer::Midas;
    if (!iap.DidBuyDisableAds) return MenuOffer::DisableAds;
    return MenuOffer::None;
}

Routine ContentPresentationService::ShowingOffers() {
    co_await WaitForSeconds(2);
    // The lock is taken right after the loop with no suspension between, so two waiting routines
    // cannot both find it free.
    while (_context.OverlayNotificationLock().Value())
        co_await WaitForSeconds(1);
    _context.EnableNotificationLock();
    UserData& user = _storage.User().Data();
    // Chosen after the waits, so that purchases and progress made meanwhile count.
    const MenuOffer offer = ChooseOffer(user, MainMenuViewModel::CanCreateNewcomersOfferProduct.Value());
    // Declared before the listener so that it is destroyed after it: the subscription ends before
    // the flag that its handler writes to is gone.
    bool closed = false;
    Owner listening;
    // With no window nothing would report a close, so the lock is given back here.
    if (!OpenOffer(offer, listening, [&closed] { closed = true; })) _context.DisableNotificationLock();
    if (offer == MenuOffer::JoinCommunity) user.TutorialProgressionData.DidShowJoinCommunityMessage = true;
    if (offer == MenuOffer::Music) user.TutorialProgressionData.DidShowMusicMessage = true;
    user.IapStorageData.NextOfferShowTime = DateTime::UtcNow() + TimeSpan::FromMinutes(15);
    // Moves on for None too. An odd count with Midas and DisableAds bought yields nothing, but the
    // next, even one can bring the newcomer offer.
    user.IapStorageData.OfferShowCounter += 1;
    if (offer == MenuOffer::None) co_return;
    co_await WaitUntil([&closed] { return closed; });
    _context.DisableNotificationLock();
}

bool ContentPresentationService::OpenOffer(MenuOffer offer, Owner& listening, const std::function<void()>& closed) {
    const auto open = [&](auto& window, Event<>& closedEvent) {
        // Subscribed before the window opens, so that a close is not missed however early it
        // comes.
        closedEvent.Subscribe(&listening, closed);
        window.Open();
        return true;
    };
    switch (offer) {
    case MenuOffer::JoinCommunity: return open(_context.JoinCommunityPopup(), _context.JoinCommunityPopup().CloseEvent);
    case MenuOffer::Music: return open(_context.MusicPopup(), _context.MusicPopup().CloseEvent);
    case MenuOffer::Newcomer: return open(_context.NewcomerOfferPanel(), _context.NewcomerOfferPanel().ClosedEvent);
    case MenuOffer::Midas: return open(_context.MidasOfferPanel(), _context.MidasOfferPanel().ClosedEvent);
    case MenuOffer::DisableAds:
        return open(_context.DisableAdsOfferPanel(), _context.DisableAdsOfferPanel().ClosedEvent);
    case MenuOffer::None: break;
    }
    return false;
}

} // namespace dravelund

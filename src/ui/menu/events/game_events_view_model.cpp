/*
 * Decides how an endless run is paid for, starts it, and relays the service's energy event to the
 * view. PlayInfinityGame ends in StartGame, either directly or from the ad's callback.
 */
#include "ui/menu/events/game_events_view_model.h"

#include "commerce/monetisation/ads/i_ads_service.h"
#include "meta/startup/game_startup_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

void InfinityGameEventViewModel::Initialize() {
    // The flag keeps a repeated call from subscribing twice.
    if (_initialized) return;
    _infinity.OnAddedEnergyAmount.Subscribe(this, [this] { OnAddedEnergyAmountEvent.Raise(); });
    _initialized = true;
}

void InfinityGameEventViewModel::Dispose() {
    if (!_initialized) return;
    _infinity.OnAddedEnergyAmount.Unsubscribe(this);
    _initialized = false;
}

void InfinityGameEventViewModel::PlayInfinityGame() {
    // The order matters: ad removal is tested before TryPurchaseGame, so its owner spends no
    // energy, and the ad's readiness counts just when the purchase fails.
    if (AdsRemoved() || _infinity.TryPurchaseGame() || !_ads.IsRewardedAdReady().Value()) return StartGame();
    // The ad may end after the menu has gone.
    _ads.ShowReward(
        [this, alive = GetLifetime()] {
            if (alive) StartGame();
        },
        {}, "PlayInfinityHell");
}

bool InfinityGameEventViewModel::AdsRemoved() const {
    return _storage.User().Data().IapStorageData.DidBuyDisableAds;
}

void InfinityGameEventViewModel::StartGame() {
    // Set before the state changes, so that the scenario is in place when loading begins.
    _startup.SetRunScenario(_startup.GetInfinityScenario());
    _stateMachine.Enter<LoadGameState>();
}

void GameEventsViewModel::RequestHide() const {
    _stateMachine.Enter<MainMenuState>();
}

} // namespace dravelund

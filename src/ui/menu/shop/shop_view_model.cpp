/*
 * Turns calls from the menu into events that the shop view listens to, and answers the view's
 * questions from the user's stored data. It keeps no state of its own beyond references, so the
 * services passed in must outlive it. Purchases and tutorial progress are read anew on each call.
 */
#include "ui/menu/shop/shop_view_model.h"

#include "commerce/monetisation/sdk/common_events.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_view_model.h"

namespace dravelund {

ShopViewModel::ShopViewModel(IRewardStockpileService& rewardStockpile, IStorageService& storage,
                             MainMenuStateMachine& stateMachine)
    : CanCreateNewcomersOfferProduct(MainMenuViewModel::CanCreateNewcomersOfferProduct),
      RewardStockpileService(rewardStockpile),
      StorageService(storage),
      _stateMachine(stateMachine) {}

void ShopViewModel::Show() const {
    TollwickSDK::CommonEvents::LogStoreShow();
    OnShowRequestedEvent.Raise();
}

void ShopViewModel::Close() {
    // Raises no hide event itself; it only changes the menu's state.
    _stateMachine.Enter<MainMenuState>();
}

bool ShopViewModel::DidBuyNewPlayerCombo() const {
    return StorageService.User().Data().IapStorageData.DidBuyNewPlayerCombo;
}

bool ShopViewModel::DisplayBookOffers() const {
    return StorageService.User().Data().TutorialProgressionData.MindUnlocked;
}

} // namespace dravelund

/*
 * Carries a level-up offer to the listeners of the show and hide events, and turns the player's
 * answers into events for other code to apply. SetupPanel only stores the offer and raises
 * nothing, so it must run before Show for a show listener to find the new items. A reroll likewise
 * only asks: UpgradeItemData stays as it was until SetupPanel is called again.
 */
#include "ui/run/levelup/level_up_screen_view_model.h"

#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/ecs/world_provider.h"
#include "core/utils/coroutine_extensions.h"
#include "core/utils/coroutine_runner.h"
#include "gameplay/combat/inventory/base_item_data.h"
#include "gameplay/combat/player/combined_purchaser.h"
#include "shell/storage/i_storage_service.h"
#include "ui/run/hud/hud_view_model.h"

namespace dravelund {

void LevelUpScreenViewModel::SetupPanel(std::vector<AssetRef<BaseItemData>> upgradeItemData, bool showClaimAll,
                                        bool showReroll) {
    UpgradeItemData = std::move(upgradeItemData);
    ShowClaimAll = showClaimAll;
    ShowReroll = showReroll;
}

void LevelUpScreenViewModel::Show() {
    _hud.HideExperienceAndInventoryPanel();
    OnShowRequestedEvent.Raise();
}

void LevelUpScreenViewModel::Hide() {
    _hud.ShowExperienceAndInventoryPanel();
    OnHideRequestedEvent.Raise();
}

void LevelUpScreenViewModel::SelectItem(AssetRef<BaseItemData> itemData) {
    // Picking an item makes the free reroll available again, before the listeners of the pick run.
    _restrictNextAdReroll = false;
    OnSelectItemUpgrade.Raise(itemData);
}

void LevelUpScreenViewModel::ClaimAll(std::function<void()> successCallback, float delayBeforeModelChange) {
    if (successCallback) successCallback();
    CoroutineRunner::Instance().StartRoutine(Delay(delayBeforeModelChange, [this] { ClaimAllEvent.Raise(); }));
}

void LevelUpScreenViewModel::RerollSkipAd() {
    // Set before the event, so a listener that prepares the next offer already finds
    // SkipAdAvailable false.
    _restrictNextAdReroll = true;
    _analytics.SendEvent(RerollAnalyticsEvent(RerollAnalyticsEvent::RerollTypeEnum::SkipAd));
    RerollEvent.Raise();
}

void LevelUpScreenViewModel::RerollKeys() {
    CombinedPurchaser purchaser(_storage.Wallet(), WorldProvider::GetInstance().Worlds());
    // A refused purchase leaves without event or analytics. Paying with keys does not touch the
    // free reroll, and can be repeated while the keys last.
    if (!purchaser.TryMakingPurchase(CurrencyEnum::Key, RerollPrice)) return;
    _hud.UpdateKeysAmount();
    _hud.UpdateCoinsAmount();
    _analytics.SendEvent(RerollAnalyticsEvent(RerollAnalyticsEvent::RerollTypeEnum::Currency));
    RerollEvent.Raise();
}

int LevelUpScreenViewModel::GetCurrentKeysCount() const {
    return CombinedPurchaser(_storage.Wallet(), WorldProvider::GetInstance().Worlds()).GetTotalKeys();
}

} // namespace dravelund

/*
 * Holds the two card offers for the panel and answers its questions about keys and ads. Both lists
 * are replaced together, while balances and ad readiness are read afresh on each call.
 */
#include "ui/run/cards/card_panel_view_model.h"

#include "commerce/monetisation/ads/i_ads_service.h"
#include "core/ecs/world_provider.h"
#include "gameplay/combat/player/combined_purchaser.h"
#include "gameplay/combat/player/player_components.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void CardPanelViewModel::SetupCards(std::vector<AssetRef<BaseItemData>> itemsData,
                                    std::vector<AssetRef<BaseItemData>> drawNewItemsData) {
    ItemsData = std::move(itemsData);
    DrawNewItemsData = std::move(drawNewItemsData);
}

bool CardPanelViewModel::TryUnlockCardWithKeys() {
    return CombinedPurchaser(_storage.Wallet(), WorldProvider::GetInstance().Worlds())
        .TryMakingPurchase(CurrencyEnum::Key, UnlockPrice);
}

int CardPanelViewModel::GetKeysAmount() const {
    const Entity hero = WorldProvider::Hero();
    // This check has to come before Get, as part of the sum is a component of the hero: 2 there
    // and 3 in the wallet give 5.
    if (hero.IsDead()) return 0;
    return hero.Get<CollectedKeysComponent>().Amount + _storage.Wallet().Keys().Value();
}

bool CardPanelViewModel::ShowAllAvailable() const {
    return _ads.IsRewardedAdReady().Value();
}

} // namespace dravelund

/*
 * Pays out the simple rewards: books go to the books service, currencies to the wallet and the
 * purchase flag to the user's save. The items reach these through global access points when they
 * are granted, so the services must exist by then. The Describe methods tie the authored fields to
 * the members and set their limits.
 */
#include "meta/items/game_items.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void BookGameItemData::Describe(Fields& fields) {
    fields("book", _book).Required();
}

void BookGameItemData::GetItem() {
    Instantiator::Instance().Resolve<IBooksService>().AddBook(*_book);
}

void CurrencyGameItemData::Describe(Fields& fields) {
    fields("currency", _currencyEnum);
    // At least one, so that a currency item is never an empty reward.
    fields("value", _currencyValue).AtLeast(1);
}

void CurrencyGameItemData::GetItem() {
    StorageService::Instance().Wallet().Add(_currencyEnum, _currencyValue);
}

void DailyRewardItemData::Describe(Fields& fields) {
    fields("gold", _gold).AtLeast(0);
    fields("keys", _keys).AtLeast(0);
}

void DailyRewardItemData::Grant(int gold, int keys) {
    WalletProvider& wallet = StorageService::Instance().Wallet();
    // A day may give only one of the two currencies, and a zero amount never reaches the wallet.
    if (gold > 0) wallet.Add(CurrencyEnum::Gold, gold);
    if (keys > 0) wallet.Add(CurrencyEnum::Key, keys);
}

bool HandOfMidasGameItemData::CanGetGameItem() {
    // Can be had once: after the purchase is recorded the item is no longer available.
    return !StorageService::Instance().User().Data().IapStorageData.DidBuyMidas;
}

void HandOfMidasGameItemData::GetItem() {
    StorageService::Instance().User().Data().IapStorageData.BuyMidas();
    // Follows the purchase, so that the written save already contains it.
    StorageService::Instance().SaveAll();
}

void GameplayItemDescriptionData::Describe(Fields& fields) {
    fields("itemNameKey", _itemNameKey).Required();
    fields("itemDescriptionKey", _itemDescriptionKey).Required();
    fields("itemIcon", _itemIcon).Required();
    fields("itemColor", _iconColor);
}

void GameplayItemsConfigurationSo::Describe(Fields& fields) {
    fields("items", _itemDescriptions).NotEmpty();
}

} // namespace dravelund

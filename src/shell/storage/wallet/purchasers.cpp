/*
 * Pays prices out of a wallet, with the check and the withdrawal together in ShopPurchaser, to
 * which MenuPurchaser hands its purchases.
 */
#include "shell/storage/wallet/purchasers.h"

#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

bool ShopPurchaser::CanAfford(CurrencyEnum currency, int price) const {
    return _wallet.CanAfford(currency, price);
}

bool ShopPurchaser::TryMakingPurchase(CurrencyEnum currency, int price) {
    // Take has no check of its own: a price of 30 against 20 would leave -10.
    if (!CanAfford(currency, price)) return false;
    _wallet.Take(currency, price);
    return true;
}

bool MenuPurchaser::CanAfford(CurrencyEnum currency, int price) const {
    return StorageService::Instance().Wallet().CanAfford(currency, price);
}

bool MenuPurchaser::TryMakingPurchase(CurrencyEnum currency, int price) {
    // The wallet is looked up at each call, because a replaced save brings providers of its own.
    return ShopPurchaser(StorageService::Instance().Wallet()).TryMakingPurchase(currency, price);
}

} // namespace dravelund

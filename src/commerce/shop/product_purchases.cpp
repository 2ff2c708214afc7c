// The slots of the wallet and the purchasers that take a product: those live below the products, which they know only
// by name.
#include "commerce/shop/product_data.h"
#include "gameplay/combat/player/combined_purchaser.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"

#include <cstdint>

namespace dravelund {

bool WalletProvider::CanAfford(const GameProductData& purchasableItem, int count) const {
    // Widened, so that no count wraps a price round to something affordable.
    return GetCurrency(purchasableItem.Currency()).Value() >= std::int64_t{purchasableItem.Price()} * count;
}

bool ShopPurchaser::CanAfford(const GameProductData& product) const {
    return _wallet.CanAfford(product, 1);
}

bool ShopPurchaser::TryMakingPurchase(const GameProductData& product) {
    const bool affordable = CanAfford(product);
    if (affordable) _wallet.Take(product.Currency(), product.Price());
    return affordable;
}

bool MenuPurchaser::CanAfford(const GameProductData& product) const {
    return StorageService::Instance().Wallet().CanAfford(product, 1);
}

bool MenuPurchaser::TryMakingPurchase(const GameProductData& product) {
    return ShopPurchaser(StorageService::Instance().Wallet()).TryMakingPurchase(product);
}

bool CombinedPurchaser::CanAfford(const GameProductData& product) const {
    return CanAfford(product.Currency(), product.Price());
}

bool CombinedPurchaser::TryMakingPurchase(const GameProductData& product) {
    return TryMakingPurchase(product.Currency(), product.Price());
}

} // namespace dravelund

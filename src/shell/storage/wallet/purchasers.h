#pragma once

#include "shell/storage/wallet/currency.h"

namespace dravelund {

// Sold for the wallet's currencies, and known above this module: the purchasers' slots that take one are defined
// with it (commerce/shop/product_purchases.cpp).
class GameProductData;
class WalletProvider;

// Pays a price. It does not give what was bought: the caller does, once it has been paid for.
class IPurchaser {
public:
    virtual ~IPurchaser() = default;

    virtual bool CanAfford(const GameProductData& product) const = 0;
    // False, with nothing taken, when it cannot be afforded.
    virtual bool TryMakingPurchase(const GameProductData& product) = 0;
};

// Pays from one wallet.
class ShopPurchaser : public IPurchaser {
public:
    explicit ShopPurchaser(WalletProvider& wallet) : _wallet(wallet) {}

    bool CanAfford(const GameProductData& product) const override;
    bool TryMakingPurchase(const GameProductData& product) override;

private:
    WalletProvider& _wallet;
};

// Pays from the wallet of whichever save is current, and so can be kept.
class MenuPurchaser : public IPurchaser {
public:
    bool CanAfford(const GameProductData& product) const override;
    bool TryMakingPurchase(const GameProductData& product) override;
};

} // namespace dravelund

#pragma once

#include "shell/storage/wallet/currency.h"

namespace dravelund {

class WalletProvider;

// Pays a price. It does not give what was bought: the caller does, once it has been paid for.
class IPurchaser {
public:
    virtual ~IPurchaser() = default;

    virtual bool CanAfford(CurrencyEnum currency, int price) const = 0;
    // False, with nothing taken, when it cannot be afforded.
    virtual bool TryMakingPurchase(CurrencyEnum currency, int price) = 0;
};

// Pays from one wallet.
class ShopPurchaser : public IPurchaser {
public:
    explicit ShopPurchaser(WalletProvider& wallet) : _wallet(wallet) {}

    bool CanAfford(CurrencyEnum currency, int price) const override;
    bool TryMakingPurchase(CurrencyEnum currency, int price) override;

private:
    WalletProvider& _wallet;
};

// Pays from the wallet of whichever save is current, and so can be kept.
class MenuPurchaser : public IPurchaser {
public:
    bool CanAfford(CurrencyEnum currency, int price) const override;
    bool TryMakingPurchase(CurrencyEnum currency, int price) override;
};

} // namespace dravelund

#pragma once

#include "app/storage/wallet/currency.h"

namespace dravelund {

class GameProductData;
class WalletProvider;

// Pays for a product. It does not give the product: the caller does, once it has been paid for.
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

// In a run: pays with what the hero has collected, and the rest from the wallet. It refuses mind dust.
class CombinedPurchaser : public IPurchaser {
public:
    explicit CombinedPurchaser(WalletProvider& walletProvider) : _walletProvider(walletProvider) {}

    bool CanAfford(const GameProductData& product) const override;
    bool CanAfford(CurrencyEnum currency, int price) const;
    bool TryMakingPurchase(const GameProductData& product) override;
    bool TryMakingPurchase(CurrencyEnum currency, int price);

    int GetTotalGold() const { return Total(CurrencyEnum::Gold); }
    int GetTotalKeys() const { return Total(CurrencyEnum::Key); }

private:
    int Total(CurrencyEnum currency) const;

    WalletProvider& _walletProvider;
};

} // namespace dravelund

#pragma once

#include "shell/storage/wallet/purchasers.h"

namespace dravelund {

class RunWorlds;

// In a run: pays with what the hero has collected, and the rest from the wallet. It refuses mind dust.
class CombinedPurchaser : public IPurchaser {
public:
    CombinedPurchaser(WalletProvider& walletProvider, const RunWorlds& worlds)
        : _walletProvider(walletProvider), _worlds(worlds) {}

    bool CanAfford(const GameProductData& product) const override;
    bool CanAfford(CurrencyEnum currency, int price) const;
    bool TryMakingPurchase(const GameProductData& product) override;
    bool TryMakingPurchase(CurrencyEnum currency, int price);

    int GetTotalGold() const { return Total(CurrencyEnum::Gold); }
    int GetTotalKeys() const { return Total(CurrencyEnum::Key); }

private:
    int Total(CurrencyEnum currency) const;
    int HeroAmount(CurrencyEnum currency) const;
    void TakeFromHero(CurrencyEnum currency, int amount) const;

    WalletProvider& _walletProvider;
    const RunWorlds& _worlds;
};

} // namespace dravelund

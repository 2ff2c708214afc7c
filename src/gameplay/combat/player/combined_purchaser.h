#pragma once

#include "shell/storage/wallet/purchasers.h"

namespace dravelund {

// In a run: pays with what the hero has collected, and the rest from the wallet. It refuses mind dust.
class CombinedPurchaser : public IPurchaser {
public:
    explicit CombinedPurchaser(WalletProvider& walletProvider) : _walletProvider(walletProvider) {}

    bool CanAfford(CurrencyEnum currency, int price) const override;
    bool TryMakingPurchase(CurrencyEnum currency, int price) override;

    int GetTotalKeys() const { return Total(CurrencyEnum::Key); }

private:
    int Total(CurrencyEnum currency) const;

    WalletProvider& _walletProvider;
};

} // namespace dravelund

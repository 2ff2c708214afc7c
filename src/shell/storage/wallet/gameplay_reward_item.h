#pragma once

#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

// An amount of one currency, as an achievement gives it.
class GameplayRewardItem : public Asset {
public:
    void Describe(Fields& fields) override;

    // Adds it to the wallet.
    void Get() const;

    CurrencyEnum Currency = CurrencyEnum::Gold;
    int Value = 0;
};

} // namespace dravelund

#pragma once

#include "app/storage/wallet/currency.h"
#include "engine/content/asset.h"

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

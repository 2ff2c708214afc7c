#pragma once

#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

// An amount of one currency, as an achievement gives it.
class GameplayRewardItem : public Asset {
public:
    void Describe(Fields& fields) override;

    CurrencyEnum Currency() const { return _currency; }
    int Value() const { return _reward; }

private:
    CurrencyEnum _currency = CurrencyEnum::Gold;
    int _reward = 0;
};

inline namespace GamePlayerRewardExtensions {

// Adds the reward to the wallet, which saves.
void Get(const GameplayRewardItem& reward);

} // namespace GamePlayerRewardExtensions

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {
namespace engine {
class Sprite;
}

// One card of the roulette.
class BaseRouletteRewardItem : public Asset {
public:
    void Describe(Fields& fields) override;
    bool ValidateIds() const { return !Id.empty(); }

    std::string Id; // The save counts its wins under this.
    LocalizationKey NameKey;
    AssetRef<Sprite> Icon;
};

class CurrencyRouletteReward : public BaseRouletteRewardItem {
public:
    void Describe(Fields& fields) override;

    CurrencyEnum Currency = CurrencyEnum::Gold;
    int Amount = 0;
};

// One free soul upgrade, which the screen applies when the wheel has stopped.
class UpgradeRouletteReward : public BaseRouletteRewardItem {};

class EmptyRouletteReward : public BaseRouletteRewardItem {};

} // namespace dravelund

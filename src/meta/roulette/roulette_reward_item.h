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
    bool ValidateIds() const { return !_id.empty(); }

    // The save counts its wins under this.
    const std::string& Id() const { return _id; }
    const LocalizationKey& NameKey() const { return _nameKey; }
    const AssetRef<Sprite>& Icon() const { return _icon; }

private:
    std::string _id;
    LocalizationKey _nameKey;
    AssetRef<Sprite> _icon;
};

class CurrencyRouletteReward : public BaseRouletteRewardItem {
public:
    void Describe(Fields& fields) override;

    CurrencyEnum Currency() const { return _currency; }
    int Amount() const { return _amount; }

private:
    CurrencyEnum _currency = CurrencyEnum::Gold;
    int _amount = 0;
};

// One free soul upgrade, which the screen applies when the wheel has stopped.
class UpgradeRouletteReward : public BaseRouletteRewardItem {};

class EmptyRouletteReward : public BaseRouletteRewardItem {};

} // namespace dravelund

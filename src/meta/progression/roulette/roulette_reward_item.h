#pragma once

#include "app/localisation/localization_key.h"
#include "engine/content/asset.h"

namespace dravelund {
namespace engine {
class Sprite;
}

// One card of the roulette.
class BaseRouletteRewardItem : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string Id; // The save counts its wins under this.
    LocalizationKey NameKey;
    AssetRef<Sprite> Icon;
};

// TODO: the currency, upgrade and empty rewards.

} // namespace dravelund

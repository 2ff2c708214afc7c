#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

#include <array>

// An unlocked chest rewards the player with one of four desires; ui/menu/rewards shows the choice.
namespace dravelund {

namespace engine {
class Sprite;
}
class SheetAnimationSo;

struct ChestDesireData {
    void Describe(Fields& fields);

    LocalizationKey NameLocalizationKey;
    AssetRef<Sprite> Icon;
};

class ChestData : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<SheetAnimationSo> IdleAnimation() const { return _idleAnimation; }
    AssetRef<SheetAnimationSo> OpenAnimation() const { return _openAnimation; }
    AssetRef<Sprite> PreviewSprite() const;
    std::string Name() const { return _nameKey.GetString(); }
    // Love, power, wealth, immortality: the order of the screen's slots.
    std::array<const ChestDesireData*, 4> Desires() const {
        return {&LoveDesireData, &PowerDesireData, &WealthDesireData, &ImmortalityDesireData};
    }

    ChestDesireData LoveDesireData, PowerDesireData, WealthDesireData, ImmortalityDesireData;

private:
    AssetRef<SheetAnimationSo> _idleAnimation, _openAnimation;
    LocalizationKey _nameKey;
};

} // namespace dravelund

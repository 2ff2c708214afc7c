/*
 * Describes a chest as authored content: its two animations, its name and the four desires it
 * offers. Each desire is a plain value inside the chest, with a name and an icon, and has no asset
 * of its own.
 */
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

class ChestDesireData {
public:
    void Describe(Fields& fields);

    const LocalizationKey& NameLocalizationKey() const { return _nameLocalizationKey; }
    const AssetRef<Sprite>& Icon() const { return _icon; }

private:
    LocalizationKey _nameLocalizationKey;
    AssetRef<Sprite> _icon;
};

class ChestData : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<SheetAnimationSo> IdleAnimation() const { return _idleAnimation; }
    AssetRef<SheetAnimationSo> OpenAnimation() const { return _openAnimation; }
    AssetRef<Sprite> PreviewSprite() const;
    // Resolved from the key at each call, so the text is not stored here.
    std::string Name() const { return _nameKey.GetString(); }
    // Love, power, wealth, immortality: the order of the screen's slots.
    std::array<const ChestDesireData*, 4> Desires() const {
        // Points at the chest's own members, so no entry is null, and the pointers hold only while
        // the chest does. Slot 0 is love and slot 3 immortality; a change of order here changes
        // which desire a slot shows.
        return {&_loveDesireData, &_powerDesireData, &_wealthDesireData, &_immortalityDesireData};
    }
    const ChestDesireData& LoveDesireData() const { return _loveDesireData; }
    const ChestDesireData& PowerDesireData() const { return _powerDesireData; }
    const ChestDesireData& WealthDesireData() const { return _wealthDesireData; }
    const ChestDesireData& ImmortalityDesireData() const { return _immortalityDesireData; }

private:
    AssetRef<SheetAnimationSo> _idleAnimation, _openAnimation;
    LocalizationKey _nameKey;
    ChestDesireData _loveDesireData, _powerDesireData, _wealthDesireData, _immortalityDesireData;
};

} // namespace dravelund

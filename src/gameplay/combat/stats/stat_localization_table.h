#pragma once

#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "shell/localisation/localization_key.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class BaseStatModifierData;

// Puts stats and their changes into words. For a stat or a modifier that it does not know, the texts are
// "missing_stat" and the icon is 0; only GetStatName throws.
class StatLocalizationTable : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string GetStatName(StatEnum statEnum) const;

    // The icon's place in Icons.
    int GetSpriteFor(StatEnum statEnum) const;
    int GetSpriteFor(AssetRef<BaseStatModifierData> statModifier) const;

    // "20" or "5%". A plus sign is the caller's to add.
    std::string GetValueChangeFor(StatEnum statEnum, float value, StackingMethod stackingMethod) const;
    std::string GetValueChangeFor(AssetRef<BaseStatModifierData> statModifier) const;

    // The whole line: icon, name and value.
    std::string GetStringFor(StatEnum statEnum, const std::string& value) const;
    std::string GetStringFor(AssetRef<BaseStatModifierData> statModifier) const;

    // The sprites that a label needs to show these lines.
    std::vector<AssetRef<Sprite>> Icons;

private:
    struct Row {
        void Describe(Fields& fields);

        LocalizationKey Format; // {0} is the value and {1} the icon's number.
        LocalizationKey Name;
        int Sprite = 0;
        bool IsPercent = true;
    };

    const Row* RowOf(AssetRef<BaseStatModifierData> statModifier) const;
    static std::string ValueText(const Row* row, float value, StackingMethod stackingMethod);
    static std::string Line(const Row* row, const std::string& value);

    OrderedMap<StatEnum, Row> _stats;
    Row _bloodDamage, _coldDamage, _fireDamage, _magicDamage;
};

} // namespace dravelund

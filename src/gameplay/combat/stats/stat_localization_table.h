#pragma once

#include "engine/content/asset.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "shell/localisation/localization_key.h"

#include <optional>
#include <span>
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
    // Where a stat's keys and icon are kept, what content calls them, and how its changes are written. The four
    // damage rows belong to no stat, only to a modifier.
    struct Row {
        std::optional<StatEnum> Stat;
        bool (*IsOf)(const AssetRef<BaseStatModifierData>& statModifier);
        std::string_view FormatField, NameField, SpriteField;
        LocalizationKey StatLocalizationTable::* Format; // {0} is the value and {1} the icon's number.
        LocalizationKey StatLocalizationTable::* Name;
        int StatLocalizationTable::* Sprite;
        bool IsPercent;
    };

    static std::span<const Row> Rows();
    static const Row* RowOf(StatEnum statEnum);
    static const Row* RowOf(AssetRef<BaseStatModifierData> statModifier);
    std::string ValueText(const Row* row, float value, StackingMethod stackingMethod) const;
    std::string Line(const Row* row, const std::string& value) const;

    LocalizationKey _bloodDamageFormat, _coldDamageFormat, _cooldownFormat, _criticalHitFormat, _experienceFormat,
        _fireDamageFormat, _forceFormat, _magicDamageFormat, _maxHealthFormat, _pickUpRangeFormat,
        _projectileCountFormat, _regenerationFormat, _speedFormat, _vampirismFormat, _abilitiesFormat, _goldFormat;
    LocalizationKey _bloodDamage, _coldDamage, _cooldown, _criticalHit, _experience, _fireDamage, _force, _magicDamage,
        _maxHealth, _pickUpRange, _projectileCount, _regeneration, _speed, _vampirism, _abilities, _gold;
    int _bloodDamageSprite = 0, _coldDamageSprite = 0, _cooldownSprite = 0, _criticalHitSprite = 0,
        _experienceSprite = 0, _fireDamageSprite = 0, _forceSprite = 0, _magicDamageSprite = 0, _maxHealthSprite = 0,
        _pickUpRangeSprite = 0, _projectileCountSprite = 0, _regenerationSprite = 0, _speedSprite = 0,
        _vampirismSprite = 0, _abilitiesSprite = 0, _goldSprite = 0;
};

} // namespace dravelund

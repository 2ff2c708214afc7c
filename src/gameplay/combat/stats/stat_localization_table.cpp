/*
 * Turns a stat or a modifier into the texts and icon number that a label shows. One constant table
 * drives it all: each row ties a stat, a test for a modifier class, or both, to the names of three
 * content fields and to the members that hold their values. Describe walks the table to bind those
 * fields, and the public getters find their row through one of the two RowOf overloads. The rows
 * hold pointers to members, so a single table serves every instance while the texts stay in the
 * instance.
 */
#include "gameplay/combat/stats/stat_localization_table.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

#include <algorithm>

namespace dravelund {

constexpr const char* MissingStat = "missing_stat";

namespace {

// A template, so that each modifier class yields a plain function whose address a row can hold in
// IsOf.
template <class Modifier>
bool IsA(const AssetRef<BaseStatModifierData>& statModifier) {
    return bool(statModifier.As<Modifier>());
}

} // namespace

std::span<const StatLocalizationTable::Row> StatLocalizationTable::Rows() {
    using Table = StatLocalizationTable;
    // A row with a null IsOf can be found by its stat alone, and a row with an empty Stat by its
    // modifier alone. The last value, IsPercent, affects additive changes only. A new stat needs a
    // row here and its format, name and sprite members in the class; Describe and the getters then
    // pick it up unchanged.
    static constexpr Row rows[] = {
        {StatEnum::Cooldown, IsA<CooldownModifierData>, "cooldownFormat", "cooldown", "cooldownSprite",
         &Table::_cooldownFormat, &Table::_cooldown, &Table::_cooldownSprite, true},
        {StatEnum::CriticalHitChance, IsA<CriticalHitChanceModifierData>, "criticalHitFormat", "criticalHit",
         "criticalHitSprite", &Table::_criticalHitFormat, &Table::_criticalHit, &Table::_criticalHitSprite, true},
        {StatEnum::ExperienceGain, IsA<ExperienceGainModifierData>, "experienceFormat", "experience",
         "experienceSprite", &Table::_experienceFormat, &Table::_experience, &Table::_experienceSprite, true},
        {StatEnum::Force, IsA<ForceModifierData>, "forceFormat", "force", "forceSprite", &Table::_forceFormat,
         &Table::_force, &Table::_forceSprite, true},
        {StatEnum::MaxHealth, IsA<MaxHealthModifierData>, "maxHealthFormat", "maxHealth", "maxHealthSprite",
         &Table::_maxHealthFormat, &Table::_maxHealth, &Table::_maxHealthSprite, false},
        {StatEnum::PickUpRange, IsA<PickUpRangeModifierData>, "pickUpRangeFormat", "pickUpRange", "pickUpRangeSprite",
         &Table::_pickUpRangeFormat, &Table::_pickUpRange, &Table::_pickUpRangeSprite, false},
        {StatEnum::ProjectileCount, IsA<ProjectileCountModifierData>, "projectileCountFormat", "projectileCount",
         "projectileCountSprite", &Table::_projectileCountFormat, &Table::_projectileCount,
         &Table::_projectileCountSprite, false},
        {StatEnum::RegenerationModifier, IsA<RegenerationModifierData>, "regenerationFormat", "regeneration",
         "regenerationSprite", &Table::_regenerationFormat, &Table::_regeneration, &Table::_regenerationSprite, true},
        {StatEnum::SpeedModifier, IsA<SpeedModifierData>, "speedFormat", "speed", "speedSprite", &Table::_speedFormat,
         &Table::_speed, &Table::_speedSprite, false},
        {StatEnum::VampirismModifier, IsA<VampirismModifierData>, "vampirismFormat", "vampirism", "vampirismSprite",
         &Table::_vampirismFormat, &Table::_vampirism, &Table::_vampirismSprite, true},
        {StatEnum::CoinGain, nullptr, "goldFormat", "gold", "goldSprite", &Table::_goldFormat, &Table::_gold,
         &Table::_goldSprite, true},
        {StatEnum::AdditionalAbilities, nullptr, "abilitiesFormat", "abilities", "abilitiesSprite",
         &Table::_abilitiesFormat, &Table::_abilities, &Table::_abilitiesSprite, false},
        {std::nullopt, IsA<BloodDamageModifierData>, "bloodDamageFormat", "bloodDamage", "bloodDamageSprite",
         &Table::_bloodDamageFormat, &Table::_bloodDamage, &Table::_bloodDamageSprite, true},
        {std::nullopt, IsA<ColdDamageModifierData>, "coldDamageFormat", "coldDamage", "coldDamageSprite",
         &Table::_coldDamageFormat, &Table::_coldDamage, &Table::_coldDamageSprite, true},
        {std::nullopt, IsA<FireDamageModifierData>, "fireDamageFormat", "fireDamage", "fireDamageSprite",
         &Table::_fireDamageFormat, &Table::_fireDamage, &Table::_fireDamageSprite, true},
        {std::nullopt, IsA<MagicDamageModifierData>, "magicDamageFormat", "magicDamage", "magicDamageSprite",
         &Table::_magicDamageFormat, &Table::_magicDamage, &Table::_magicDamageSprite, true},
    };
    // The array is static, so the span, and the row pointers that RowOf takes from it, stay valid
    // after the return.
    return rows;
}

void StatLocalizationTable::Describe(Fields& fields) {
    for (const Row& row : Rows()) {
        // The damage lines may be left out. A field is marked before the next is added, which may move it.
        Field& format = fields(row.FormatField, this->*row.Format);
        // This asks whether the row has a stat at all, not what the stat's value is, so an
        // enumerator equal to 0 still makes its texts required.
        if (row.Stat) format.Required();
        Field& name = fields(row.NameField, this->*row.Name);
        if (row.Stat) name.Required();
        fields(row.SpriteField, this->*row.Sprite).AtLeast(0);
    }
    fields("icons", Icons).NotEmpty();
}

const StatLocalizationTable::Row* StatLocalizationTable::RowOf(StatEnum statEnum) {
    // The stat is wrapped in an optional to compare it with Row::Stat. An empty optional never
    // equals a filled one, so the damage rows cannot match here.
    const auto row = std::ranges::find(Rows(), std::optional(statEnum), &Row::Stat);
    // Each call to Rows() spans the same static array, so the end taken here can be compared with
    // the iterator found above.
    return row == Rows().end() ? nullptr : &*row;
}

// A modifier of a class derived from a row's belongs to that row too.
const StatLocalizationTable::Row* StatLocalizationTable::RowOf(AssetRef<BaseStatModifierData> statModifier) {
    // IsOf is tested before it is called because the coin and ability rows have none. The first
    // matching row wins, so if one listed modifier class were to derive from another, the derived
    // one's row would have to come first.
    const auto row =
        std::ranges::find_if(Rows(), [&](const Row& each) { return each.IsOf && each.IsOf(statModifier); });
    return row == Rows().end() ? nullptr : &*row;
}

std::string StatLocalizationTable::GetStatName(StatEnum statEnum) const {
    const Row* row = RowOf(statEnum);
    if (!row) throw Error("statEnum is out of range: {0}", statEnum);
    return (this->*row->Name).GetString();
}

int StatLocalizationTable::GetSpriteFor(StatEnum statEnum) const {
    const Row* row = RowOf(statEnum);
    // 0 is also a valid place in Icons, so this result cannot be used to tell whether a stat is
    // known.
    return row ? this->*row->Sprite : 0;
}

int StatLocalizationTable::GetSpriteFor(AssetRef<BaseStatModifierData> statModifier) const {
    const Row* row = RowOf(statModifier);
    return row ? this->*row->Sprite : 0;
}

std::string StatLocalizationTable::GetValueChangeFor(StatEnum statEnum, float value,
                                                     StackingMethod stackingMethod) const {
    return ValueText(RowOf(statEnum), value, stackingMethod);
}

std::string StatLocalizationTable::GetValueChangeFor(AssetRef<BaseStatModifierData> statModifier) const {
    // Must come first, since the value and stacking method below are read through the reference.
    if (!statModifier) return MissingStat;
    return ValueText(RowOf(statModifier), statModifier->Value(), statModifier->GetStackingMethod());
}

std::string StatLocalizationTable::GetStringFor(StatEnum statEnum, const std::string& value) const {
    // The value goes in as the caller wrote it, so a plus sign or other decoration has to be in it
    // already.
    return Line(RowOf(statEnum), value);
}

std::string StatLocalizationTable::GetStringFor(AssetRef<BaseStatModifierData> statModifier) const {
    // For a modifier without a row, Line drops the value text and returns the bare missing text,
    // not a formatted line around it.
    return Line(RowOf(statModifier), GetValueChangeFor(statModifier));
}

std::string StatLocalizationTable::ValueText(const Row* row, float value, StackingMethod stackingMethod) const {
    if (!row) return MissingStat;
    // Comes before IsPercent is looked at, because a share reads as a percentage for any stat:
    // 0.25 on maximum health becomes "25%", although that row is not a percent row.
    if (stackingMethod == StackingMethod::Multiplicative) return Format("{0}%", ToInt(value * 100));
    // An additive value is already in the stat's own unit and is not scaled: 5 gives "5%" for
    // cooldown and "5" for maximum health.
    return Format(row->IsPercent ? "{0}%" : "{0}", TextArgument(value));
}

std::string StatLocalizationTable::Line(const Row* row, const std::string& value) const {
    // Only the value and the icon's number are passed in, so the format text itself has to supply
    // the stat's name.
    return row ? (this->*row->Format).GetString(value, this->*row->Sprite) : MissingStat;
}

} // namespace dravelund

#include "gameplay/combat/stats/stat_localization_table.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

constexpr const char* MissingStat = "missing_stat";

void StatLocalizationTable::Row::Describe(Fields& fields) {
    fields("format", Format).Required();
    fields("name", Name).Required();
    fields("sprite", Sprite).AtLeast(0);
    fields("percent", IsPercent);
}

void StatLocalizationTable::Describe(Fields& fields) {
    fields("stats", _stats);
    fields("bloodDamage", _bloodDamage);
    fields("coldDamage", _coldDamage);
    fields("fireDamage", _fireDamage);
    fields("magicDamage", _magicDamage);
    fields("icons", Icons).NotEmpty();
    fields.Check([this] { return _stats.size() == Enumerators<StatEnum>().size(); }, "lacks a stat");
}

std::string StatLocalizationTable::GetStatName(StatEnum statEnum) const {
    const Row* row = _stats.Find(statEnum);
    if (!row) throw Error("statEnum is out of range: {0}", statEnum);
    return row->Name.GetString();
}

int StatLocalizationTable::GetSpriteFor(StatEnum statEnum) const {
    const Row* row = _stats.Find(statEnum);
    return row ? row->Sprite : 0;
}

int StatLocalizationTable::GetSpriteFor(AssetRef<BaseStatModifierData> statModifier) const {
    const Row* row = RowOf(statModifier);
    return row ? row->Sprite : 0;
}

std::string StatLocalizationTable::GetValueChangeFor(StatEnum statEnum, float value,
                                                     StackingMethod stackingMethod) const {
    return ValueText(_stats.Find(statEnum), value, stackingMethod);
}

std::string StatLocalizationTable::GetValueChangeFor(AssetRef<BaseStatModifierData> statModifier) const {
    if (!statModifier) return MissingStat;
    return ValueText(RowOf(statModifier), statModifier->Value(), statModifier->GetStackingMethod());
}

std::string StatLocalizationTable::GetStringFor(StatEnum statEnum, const std::string& value) const {
    return Line(_stats.Find(statEnum), value);
}

std::string StatLocalizationTable::GetStringFor(AssetRef<BaseStatModifierData> statModifier) const {
    return Line(RowOf(statModifier), GetValueChangeFor(statModifier));
}

const StatLocalizationTable::Row* StatLocalizationTable::RowOf(AssetRef<BaseStatModifierData> statModifier) const {
    if (statModifier.As<CooldownModifierData>()) return _stats.Find(StatEnum::Cooldown);
    if (statModifier.As<CriticalHitChanceModifierData>()) return _stats.Find(StatEnum::CriticalHitChance);
    if (statModifier.As<ExperienceGainModifierData>()) return _stats.Find(StatEnum::ExperienceGain);
    if (statModifier.As<ForceModifierData>()) return _stats.Find(StatEnum::Force);
    if (statModifier.As<MaxHealthModifierData>()) return _stats.Find(StatEnum::MaxHealth);
    if (statModifier.As<PickUpRangeModifierData>()) return _stats.Find(StatEnum::PickUpRange);
    if (statModifier.As<ProjectileCountModifierData>()) return _stats.Find(StatEnum::ProjectileCount);
    if (statModifier.As<RegenerationModifierData>()) return _stats.Find(StatEnum::RegenerationModifier);
    if (statModifier.As<SpeedModifierData>()) return _stats.Find(StatEnum::SpeedModifier);
    if (statModifier.As<VampirismModifierData>()) return _stats.Find(StatEnum::VampirismModifier);
    if (statModifier.As<BloodDamageModifierData>()) return &_bloodDamage;
    if (statModifier.As<ColdDamageModifierData>()) return &_coldDamage;
    if (statModifier.As<FireDamageModifierData>()) return &_fireDamage;
    if (statModifier.As<MagicDamageModifierData>()) return &_magicDamage;
    return nullptr;
}

std::string StatLocalizationTable::ValueText(const Row* row, float value, StackingMethod stackingMethod) {
    if (!row) return MissingStat;
    if (stackingMethod == StackingMethod::Multiplicative) return Format("{0}%", ToInt(value * 100));
    return Format(row->IsPercent ? "{0}%" : "{0}", TextArgument(value));
}

std::string StatLocalizationTable::Line(const Row* row, const std::string& value) {
    return row ? row->Format.GetString(value, row->Sprite) : MissingStat;
}

} // namespace dravelund

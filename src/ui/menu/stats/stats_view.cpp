/*
 * Formats stat values as signed texts, fills the stats screen with them and picks a sprite for a
 * damage type. SetStats walks the static Rows table, where each row ties a label to its upgrade
 * data and its formatter, so the screen needs no code of its own for each stat. GetChange reaches
 * the same formatters through an enum, which keeps texts made elsewhere in step with those on the
 * screen. The formatters differ only in two choices: whole numbers or tenths, and with or without
 * a percent sign.
 */
#include "ui/menu/stats/stats_view.h"

#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "shell/localisation/text_arguments.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

namespace dravelund {

namespace {

std::string Whole(float value) {
    // The three parts of the pattern serve positive, negative and zero values: 5 gives "+5", -10
    // gives "-10" and 0 gives plain "0", without a sign.
    return ToText(value, "+#;-#;0");
}

std::string Tenths(float value) {
    // The decimal is optional: 2.5 keeps it as "+2.5", while 3 gives "+3". The text then goes
    // through InDeviceCulture, which Whole can do without because its pattern has no decimal
    // separator.
    return InDeviceCulture(ToText(value, "+0.#;-0.#;0"));
}

} // namespace

std::string StatsChangeStringGenerator::GetChange(float value, StatEnum statEnum) {
    // There is no default case, so a value that matches none of the cases drops out of the switch
    // and reaches the throw. A new stat needs a case here and, to appear on the screen, a row in
    // Rows.
    switch (statEnum) {
        using enum StatEnum;
    case Cooldown: return GetCooldown(value);
    case CriticalHitChance: return GetCriticalHitChance(value);
    case ExperienceGain: return GetExperienceGain(value);
    case Force: return GetForce(value);
    case MaxHealth: return GetMaxHealth(value);
    case PickUpRange: return GetPickUpRange(value);
    case ProjectileCount: return GetProjectileCount(value);
    case RegenerationModifier: return GetRegeneration(value);
    case SpeedModifier: return GetSpeed(value);
    case VampirismModifier: return GetVampirism(value);
    case CoinGain: return GetCoinGain(value);
    case AdditionalAbilities: return GetAdditionalAbilities(value);
    }
    throw Error("statEnum is out of range: {0}", static_cast<int>(statEnum));
}

std::string StatsChangeStringGenerator::GetCooldown(float value) {
    // A negative value keeps its minus sign, so a cooldown shortened by 10 reads "-10%".
    return Whole(value) + "%";
}

std::string StatsChangeStringGenerator::GetCriticalHitChance(float value) {
    // The value is already in percent and is not multiplied by 100: 12.5 gives "+12.5%", and 0.5
    // gives "+0.5%", which whole numbers could not show.
    return Tenths(value) + "%";
}

std::string StatsChangeStringGenerator::GetExperienceGain(float value) {
    return Whole(value) + "%";
}

std::string StatsChangeStringGenerator::GetForce(float value) {
    return Whole(value) + "%";
}

std::string StatsChangeStringGenerator::GetMaxHealth(float value) {
    // An absolute amount, so it has no percent sign: 20 gives "+20".
    return Whole(value);
}

std::string StatsChangeStringGenerator::GetPickUpRange(float value) {
    // Tenths without a percent sign, the same form as GetSpeed: 1.5 gives "+1.5".
    return Tenths(value);
}

std::string StatsChangeStringGenerator::GetProjectileCount(float value) {
    return Whole(value);
}

std::string StatsChangeStringGenerator::GetRegeneration(float value) {
    // Tenths with a percent sign, as for the critical hit chance, while vampirism is shown in
    // whole percent.
    return Tenths(value) + "%";
}

std::string StatsChangeStringGenerator::GetSpeed(float value) {
    return Tenths(value);
}

std::string StatsChangeStringGenerator::GetVampirism(float value) {
    return Whole(value) + "%";
}

std::string StatsChangeStringGenerator::GetCoinGain(float value) {
    return Whole(value) + "%";
}

std::string StatsChangeStringGenerator::GetAdditionalAbilities(float value) {
    // A plain count, formatted like the projectile count: 1 gives "+1".
    return Whole(value);
}

// In the order in which the labels are set.
const StatsView::Row StatsView::Rows[] = {
    {&StatsView::_maxHealth, &StatsView::_maxHealthStatUpgradeData, &StatsChangeStringGenerator::GetMaxHealth},
    {&StatsView::_speed, &StatsView::_speedStatUpgradeData, &StatsChangeStringGenerator::GetSpeed},
    {&StatsView::_cooldown, &StatsView::_cooldownStatUpgradeData, &StatsChangeStringGenerator::GetCooldown},
    {&StatsView::_force, &StatsView::_forceStatUpgradeData, &StatsChangeStringGenerator::GetForce},
    {&StatsView::_criticalHitChance, &StatsView::_criticalHitChanceStatUpgradeData,
     &StatsChangeStringGenerator::GetCriticalHitChance},
    {&StatsView::_vampirism, &StatsView::_vampirismStatUpgradeData, &StatsChangeStringGenerator::GetVampirism},
    {&StatsView::_projectileCount, &StatsView::_projectileCountStatUpgradeData,
     &StatsChangeStringGenerator::GetProjectileCount},
    {&StatsView::_pickUpRange, &StatsView::_pickUpRangeStatUpgradeData, &StatsChangeStringGenerator::GetPickUpRange},
    {&StatsView::_experienceGain, &StatsView::_experienceGainStatUpgradeData,
     &StatsChangeStringGenerator::GetExperienceGain},
    {&StatsView::_regeneration, &StatsView::_regenerationStatUpgradeData, &StatsChangeStringGenerator::GetRegeneration},
    {&StatsView::_coinGain, &StatsView::_coinGainStatUpgradeData, &StatsChangeStringGenerator::GetCoinGain},
    {&StatsView::_additionalAbilities, &StatsView::_additionalAbilitiesUpgradeData,
     &StatsChangeStringGenerator::GetAdditionalAbilities},
};

void StatsView::Describe(Fields& fields) {
    // The labels come first and their upgrade data after them, both in the same order. All are
    // required because SetStats follows both references of each row without checking them. The
    // order here is independent of Rows, which pairs the fields by member pointer.
    fields("maxHealth", _maxHealth).Required();
    fields("force", _force).Required();
    fields("criticalHitChance", _criticalHitChance).Required();
    fields("cooldown", _cooldown).Required();
    fields("speed", _speed).Required();
    fields("projectileCount", _projectileCount).Required();
    fields("vampirism", _vampirism).Required();
    fields("regeneration", _regeneration).Required();
    fields("experienceGain", _experienceGain).Required();
    fields("pickUpRange", _pickUpRange).Required();
    fields("coinGain", _coinGain).Required();
    fields("additionalAbilities", _additionalAbilities).Required();
    fields("maxHealthStatUpgradeData", _maxHealthStatUpgradeData).Required();
    fields("forceStatUpgradeData", _forceStatUpgradeData).Required();
    fields("criticalHitChanceStatUpgradeData", _criticalHitChanceStatUpgradeData).Required();
    fields("cooldownStatUpgradeData", _cooldownStatUpgradeData).Required();
    fields("speedStatUpgradeData", _speedStatUpgradeData).Required();
    fields("projectileCountStatUpgradeData", _projectileCountStatUpgradeData).Required();
    fields("vampirismStatUpgradeData", _vampirismStatUpgradeData).Required();
    fields("regenerationStatUpgradeData", _regenerationStatUpgradeData).Required();
    fields("experienceGainStatUpgradeData", _experienceGainStatUpgradeData).Required();
    fields("pickUpRangeStatUpgradeData", _pickUpRangeStatUpgradeData).Required();
    fields("coinGainStatUpgradeData", _coinGainStatUpgradeData).Required();
    fields("additionalAbilitiesUpgradeData", _additionalAbilitiesUpgradeData).Required();
    // Makes SetStats callable by name from outside the class, bound to this instance.
    fields.Operation("SetStats", [this] { SetStats(); });
}

void StatsView::Inject(Container& services) {
    services.Inject(_storage);
}

void StatsView::SetStats() {
    // Rows holds pointers to members, so one static table serves every instance, and this-> picks
    // the fields of the current one. For a max health value of 30, the row's formatter returns
    // "+30" and the label is set to that. Texts change only when this method is called.
    for (const auto& [label, stat, format] : Rows)
        (this->*label)->SetText(format((this->*stat)->CurrentLevelValue()));
}

void DamageTypeImagesSo::Describe(Fields& fields) {
    fields("fireDamageImage", _fireDamageImage).Required();
    fields("bloodDamageImage", _bloodDamageImage).Required();
    fields("coldDamageImage", _coldDamageImage).Required();
    fields("magicDamageImage", _magicDamageImage).Required();
}

AssetRef<Sprite> DamageTypeImagesSo::GetDamageTypeImage(DamageTypeEnum type) const {
    // Unlike GetChange, which throws on an unknown value, this returns an empty reference, so
    // callers must be ready for a damage type that has no image.
    switch (type) {
    case DamageTypeEnum::Fire: return _fireDamageImage;
    case DamageTypeEnum::Blood: return _bloodDamageImage;
    case DamageTypeEnum::Magical: return _magicDamageImage;
    case DamageTypeEnum::Cold: return _coldDamageImage;
    default: return nullptr;
    }
}

} // namespace dravelund

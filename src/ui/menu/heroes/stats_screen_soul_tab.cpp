/*
 * Fills the soul tab with one row per hero stat: the base value, and beside it the combined bonus
 * of the stat's soul upgrade and the hero's mind modifiers. SetupStats gathers the modifiers once
 * and hands them to SetupRow for each stat. SetupRow takes the base from BaseOf, sifts the
 * modifiers by type and lets GetTotalStatValue add up and format the bonus. Nothing is cached
 * between calls, so Setup has to run again after an upgrade or a change of hero.
 */
#include "ui/menu/heroes/stats_screen_soul_tab.h"

#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/mind_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

#include <cmath>

namespace dravelund {
namespace {

// Rounded to the nearest whole number, halves to the even one.
std::string Rounded(float value) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return ToText(static_cast<long long>(std::nearbyint(value)));
}

} // namespace

void StatView::Describe(Fields& fields) {
    fields("valueText", _valueText).Required();
    fields("changeValueText", _changeValueText).Required();
}

void StatView::Setup(std::string_view valueString, std::string_view changeValueString) {
    _valueText->SetText(valueString);
    _changeValueText->SetText(changeValueString);
}

void StatsScreenSoulTab::Describe(Fields& fields) {
    fields("soulLevelLabel", _soulLevelLabel).Required();
    // The rows and their upgrades are optional, unlike the label above: SetupRow passes over a
    // pair with either half missing.
    fields("totalMaxHealthStatView", _totalMaxHealthStatView);
    fields("totalForceStatView", _totalForceStatView);
    fields("totalCriticalHitChanceStatView", _totalCriticalHitChanceStatView);
    fields("totalCooldownStatView", _totalCooldownStatView);
    fields("totalSpeedStatView", _totalSpeedStatView);
    fields("totalProjectilesCountStatView", _totalProjectilesCountStatView);
    fields("totalVampirismStatView", _totalVampirismStatView);
    fields("totalRegenerationStatView", _totalRegenerationStatView);
    fields("totalExperienceGainStatView", _totalExperienceGainStatView);
    fields("totalPickUpRangeStatView", _totalPickUpRangeStatView);
    fields("maxHealthStatUpgradeData", _maxHealthStatUpgradeData);
    fields("forceStatUpgradeData", _forceStatUpgradeData);
    fields("criticalHitChanceStatUpgradeData", _criticalHitChanceStatUpgradeData);
    fields("cooldownStatUpgradeData", _cooldownStatUpgradeData);
    fields("speedStatUpgradeData", _speedStatUpgradeData);
    fields("projectilesCountStatUpgradeData", _projectilesCountStatUpgradeData);
    fields("vampirismStatUpgradeData", _vampirismStatUpgradeData);
    fields("regenerationStatUpgradeData", _regenerationStatUpgradeData);
    fields("experienceGainStatUpgradeData", _experienceGainStatUpgradeData);
    fields("pickUpRangeStatUpgradeData", _pickUpRangeStatUpgradeData);
}

void StatsScreenSoulTab::Inject(Container& container) {
    container.Inject(_storage, _minds);
}

void StatsScreenSoulTab::Setup(HeroData& hero) {
    // The soul's rank counts from 1, so it stands one above the soul level (the upgrades bought) shown elsewhere.
    _soulLevelLabel->SetText(ToText(_storage->StatUpgradeLevels().UpgradesCount() + 1));
    SetupStats(hero);
}

void StatsScreenSoulTab::SetupStats(HeroData& hero) {
    // Mind modifiers of other kinds have no place in these rows and are dropped here. The pointers
    // don't own the modifiers and are used only during this call.
    std::vector<const StatMindModifier*> kept;
    for (const auto modifier : _minds->GetUnlockedAndRelevantModifiersFor(hero))
        if (const auto stat = modifier.As<StatMindModifier>()) kept.push_back(stat.Get());

    SetupRow<MaxHealthModifierData>(_totalMaxHealthStatView, _maxHealthStatUpgradeData, hero, kept);
    SetupRow<ForceModifierData>(_totalForceStatView, _forceStatUpgradeData, hero, kept);
    SetupRow<CriticalHitChanceModifierData>(_totalCriticalHitChanceStatView, _criticalHitChanceStatUpgradeData, hero,
                                            kept);
    SetupRow<CooldownModifierData>(_totalCooldownStatView, _cooldownStatUpgradeData, hero, kept);
    SetupRow<SpeedModifierData>(_totalSpeedStatView, _speedStatUpgradeData, hero, kept);
    SetupRow<ProjectileCountModifierData>(_totalProjectilesCountStatView, _projectilesCountStatUpgradeData, hero, kept);
    SetupRow<VampirismModifierData>(_totalVampirismStatView, _vampirismStatUpgradeData, hero, kept);
    SetupRow<RegenerationModifierData>(_totalRegenerationStatView, _regenerationStatUpgradeData, hero, kept);
    SetupRow<ExperienceGainModifierData>(_totalExperienceGainStatView, _experienceGainStatUpgradeData, hero, kept);
    SetupRow<PickUpRangeModifierData>(_totalPickUpRangeStatView, _pickUpRangeStatUpgradeData, hero, kept);
}

// The template argument picks which mind modifiers count, while the upgrade's own type picks the
// base and the way the bonus is written. Both must mean the same stat, so each upgrade asset has
// to sit in the field of its own stat.
template <class ModifierData>
void StatsScreenSoulTab::SetupRow(const Ref<StatView>& view, const AssetRef<StatUpgradeData>& upgrade,
                                  const HeroData& hero, const std::vector<const StatMindModifier*>& kept) const {
    if (!view || !upgrade) return;
    const auto [text, value] = BaseOf(upgrade->Type(), hero);
    view->Setup(text, GetTotalStatValue(GetStatModifiers<ModifierData>(kept), *upgrade, value, upgrade->Type()));
}

// The text is shown as it is, and the value is what shares are taken of. Force, for example, shows
// 100% and counts as 100, so a modifier of 0.25 that isn't additive comes to 25 and is written
// +25%.
StatsScreenSoulTab::Base StatsScreenSoulTab::BaseOf(StatEnum statEnum, const HeroData& hero) {
    switch (statEnum) {
        using enum StatEnum;
    case MaxHealth: return {ToText(hero.MaxHealth()), static_cast<float>(hero.MaxHealth())};
    // Force, cooldown and experience gain are percents of 100, and the critical hit chance is itself a percent.
    case Force:
    case Cooldown:
    case ExperienceGain: return {"100%", 100};
    case CriticalHitChance:
        return {ToText(hero.CriticalHitChance()) + "%", static_cast<float>(hero.CriticalHitChance())};
    case SpeedModifier: return {ToText(hero.MovementSpeed()), hero.MovementSpeed()};
    // A share of 0 is 0, so for this stat and the two below only additive upgrades and modifiers
    // can produce a bonus.
    case ProjectileCount: return {"0", 0};
    case VampirismModifier:
    case RegenerationModifier: return {"0%", 0};
    case PickUpRange: return {ToText(HeroData::PickUpRange), HeroData::PickUpRange};
    // No row is meant for these two. They are named instead of caught by a default, so a compiler
    // that warns about unhandled enum values can point here when a stat is added.
    case CoinGain:
    case AdditionalAbilities: break;
    }
    Log::Error("No stat row shows {0}", static_cast<int>(statEnum));
    return {};
}

template <class ModifierData>
StatsScreenSoulTab::ModifierDatas
StatsScreenSoulTab::GetStatModifiers(const std::vector<const StatMindModifier*>& statMindModifiers) {
    ModifierDatas found;
    for (const auto modifier : statMindModifiers)
        if (const auto data = modifier->StatModifierData().As<ModifierData>()) found.push_back(data.Get());
    return found;
}

std::string StatsScreenSoulTab::GetTotalStatValue(const ModifierDatas& statModifiers,
                                                  const StatUpgradeData& statUpgradeData, float defaultValue,
                                                  StatEnum statEnum) {
    // Each share is taken of the base, not of the running total, so bonuses add up and don't
    // compound. With a base of 200, an upgrade of 10 percent gives 20 and a modifier of 0.05 gives
    // 10, for a total of 30.
    float total = GetApplyPercentModificationValue(statUpgradeData.StackingMethod(),
                                                   statUpgradeData.CurrentLevelValue(), defaultValue);
    for (const auto data : statModifiers)
        total += GetApplyModificationValue(data->GetStackingMethod(), data->Value(), defaultValue);
    if (total == 0) return {};

    switch (statEnum) {
        using enum StatEnum;
    // A cooldown bonus is written as a reduction whatever the sign of its data: 15 and -15 both
    // give -15%.
    case Cooldown: return "-" + ToText(static_cast<long long>(std::abs(std::nearbyint(total)))) + "%";
    case MaxHealth:
    case ProjectileCount: return "+" + Rounded(total);
    case PickUpRange:
    // Left unrounded, since these bonuses can be small: a speed of 5 with a 10 percent upgrade
    // gains 0.5, which Rounded would write as 0.
    case SpeedModifier: return "+" + ToText(total);
    case CriticalHitChance:
    case ExperienceGain:
    case Force:
    case RegenerationModifier:
    case VampirismModifier: return "+" + Rounded(total) + "%";
    case CoinGain:
    case AdditionalAbilities: break;
    }
    Log::Error("No stat row writes {0}", static_cast<int>(statEnum));
    return {};
}

float StatsScreenSoulTab::GetApplyPercentModificationValue(StackingMethod stackingMethod, float modificationValue,
                                                           float defaultValue) {
    // Whatever isn't Additive counts as a share of the base, here in percent: 20 on a base of 50
    // adds 10.
    return stackingMethod == StackingMethod::Additive ? modificationValue : modificationValue / 100 * defaultValue;
}

float StatsScreenSoulTab::GetApplyModificationValue(StackingMethod stackingMethod, float modificationValue,
                                                    float defaultValue) {
    // The share is already a fraction here: 0.2 on a base of 50 adds 10. The percent version above
    // would make it 0.1.
    return stackingMethod == StackingMethod::Additive ? modificationValue : modificationValue * defaultValue;
}

} // namespace dravelund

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

// To the nearest whole number, halves to the even one.
std::string Rounded(float value) {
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

void StatsScreenSoulTab::Row::Describe(Fields& fields) {
    fields("view", View).Required();
    fields("upgrade", Upgrade).Required();
}

void StatsScreenSoulTab::Describe(Fields& fields) {
    fields("soulLevelLabel", _soulLevelLabel).Required();
    fields("maxHealth", _maxHealth);
    fields("force", _force);
    fields("criticalHitChance", _criticalHitChance);
    fields("cooldown", _cooldown);
    fields("speed", _speed);
    fields("projectilesCount", _projectilesCount);
    fields("vampirism", _vampirism);
    fields("regeneration", _regeneration);
    fields("experienceGain", _experienceGain);
    fields("pickUpRange", _pickUpRange);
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
    std::vector<const StatMindModifier*> kept;
    for (const auto modifier : _minds->GetUnlockedAndRelevantModifiersFor(hero))
        if (const auto stat = modifier.As<StatMindModifier>()) kept.push_back(stat.Get());

    const auto row = [&]<class ModifierData>(const Row& row) {
        if (!row.View || !row.Upgrade) return;
        const auto [text, value] = BaseOf(row.Upgrade->Type(), hero);
        row.View->Setup(text, GetTotalStatValue(GetStatModifiers<ModifierData>(kept), *row.Upgrade, value,
                                                row.Upgrade->Type(), _storage->StatUpgradeLevels()));
    };
    row.operator()<MaxHealthModifierData>(_maxHealth);
    row.operator()<ForceModifierData>(_force);
    row.operator()<CriticalHitChanceModifierData>(_criticalHitChance);
    row.operator()<CooldownModifierData>(_cooldown);
    row.operator()<SpeedModifierData>(_speed);
    row.operator()<ProjectileCountModifierData>(_projectilesCount);
    row.operator()<VampirismModifierData>(_vampirism);
    row.operator()<RegenerationModifierData>(_regeneration);
    row.operator()<ExperienceGainModifierData>(_experienceGain);
    row.operator()<PickUpRangeModifierData>(_pickUpRange);
}

StatsScreenSoulTab::Base StatsScreenSoulTab::BaseOf(StatEnum statEnum, const HeroData& hero) {
    switch (statEnum) {
        using enum StatEnum;
    case MaxHealth: return {ToText(hero.MaxHealth), static_cast<float>(hero.MaxHealth)};
    // Force, cooldown and experience gain are percents of 100, and the critical hit chance is itself a percent.
    case Force:
    case Cooldown:
    case ExperienceGain: return {"100%", 100};
    case CriticalHitChance: return {ToText(hero.CriticalHitChance) + "%", static_cast<float>(hero.CriticalHitChance)};
    case SpeedModifier: return {ToText(hero.MovementSpeed), hero.MovementSpeed};
    case ProjectileCount: return {"0", 0};
    case VampirismModifier:
    case RegenerationModifier: return {"0%", 0};
    case PickUpRange: return {ToText(HeroData::PickUpRange), HeroData::PickUpRange};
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
        if (const auto data = modifier->StatModifierData.As<ModifierData>()) found.push_back(data.Get());
    return found;
}

std::string StatsScreenSoulTab::GetTotalStatValue(const ModifierDatas& statModifiers,
                                                  const StatUpgradeData& statUpgradeData, float defaultValue,
                                                  StatEnum statEnum, StatUpgradeLevelsProvider& levels) {
    float total = GetApplyPercentModificationValue(statUpgradeData.StackingMethod(),
                                                   statUpgradeData.CurrentLevelValue(levels), defaultValue);
    for (const auto data : statModifiers)
        total += GetApplyModificationValue(data->GetStackingMethod(), data->Value(), defaultValue);
    if (total == 0) return {};

    switch (statEnum) {
        using enum StatEnum;
    case Cooldown: return "-" + ToText(static_cast<long long>(std::abs(std::nearbyint(total)))) + "%";
    case MaxHealth:
    case ProjectileCount: return "+" + Rounded(total);
    case PickUpRange:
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
    return stackingMethod == StackingMethod::Additive ? modificationValue : modificationValue / 100 * defaultValue;
}

float StatsScreenSoulTab::GetApplyModificationValue(StackingMethod stackingMethod, float modificationValue,
                                                    float defaultValue) {
    return stackingMethod == StackingMethod::Additive ? modificationValue : modificationValue * defaultValue;
}

} // namespace dravelund

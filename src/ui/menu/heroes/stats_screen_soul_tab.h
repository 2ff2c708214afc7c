#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <vector>

namespace dravelund {

class BaseStatModifierData;
class HeroData;
class IMindService;
class IStorageService;
class StatUpgradeLevelsProvider;
class StatMindModifier;
class StatUpgradeData;

// One row of the soul tab: the hero's base value and what soul and mind add to it.
class StatView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::string_view valueString, std::string_view changeValueString);

private:
    Ref<engine::Label> _valueText, _changeValueText;
};

// The hero's base statistics, each with the bonus of its soul upgrade and of the hero's unlocked mind modifiers.
class StatsScreenSoulTab : public Component {
public:
    using ModifierDatas = std::vector<const BaseStatModifierData*>;

    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

    void Setup(HeroData& hero);
    void SetupStats(HeroData& hero);

    // The data of those modifiers that change the stat of `ModifierData`, in modifier order.
    template <class ModifierData>
    static ModifierDatas GetStatModifiers(const std::vector<const StatMindModifier*>& statMindModifiers);

    // The text and the value of the hero's own stat, before any bonus.
    struct Base {
        std::string Text;
        float Value = 0;
    };
    static Base BaseOf(StatEnum statEnum, const HeroData& hero);

    // The bonus as its row writes it, or empty when there is none. `defaultValue` is the base that shares apply to:
    // 100 for the stats that are percents.
    static std::string GetTotalStatValue(const ModifierDatas& statModifiers, const StatUpgradeData& statUpgradeData,
                                         float defaultValue, StatEnum statEnum);
    // An upgrade's value is a percent of the base; a modifier's a fraction of it.
    static float GetApplyPercentModificationValue(StackingMethod stackingMethod, float modificationValue,
                                                  float defaultValue);
    static float GetApplyModificationValue(StackingMethod stackingMethod, float modificationValue, float defaultValue);

private:
    template <class ModifierData>
    void SetupRow(const Ref<StatView>& view, const AssetRef<StatUpgradeData>& upgrade, const HeroData& hero,
                  const std::vector<const StatMindModifier*>& kept) const;

    Ref<engine::Label> _soulLevelLabel;
    Ref<StatView> _totalMaxHealthStatView;
    Ref<StatView> _totalForceStatView;
    Ref<StatView> _totalCriticalHitChanceStatView;
    Ref<StatView> _totalCooldownStatView;
    Ref<StatView> _totalSpeedStatView;
    Ref<StatView> _totalProjectilesCountStatView;
    Ref<StatView> _totalVampirismStatView;
    Ref<StatView> _totalRegenerationStatView;
    Ref<StatView> _totalExperienceGainStatView;
    Ref<StatView> _totalPickUpRangeStatView;
    AssetRef<StatUpgradeData> _maxHealthStatUpgradeData;
    AssetRef<StatUpgradeData> _forceStatUpgradeData;
    AssetRef<StatUpgradeData> _criticalHitChanceStatUpgradeData;
    AssetRef<StatUpgradeData> _cooldownStatUpgradeData;
    AssetRef<StatUpgradeData> _speedStatUpgradeData;
    AssetRef<StatUpgradeData> _projectilesCountStatUpgradeData;
    AssetRef<StatUpgradeData> _vampirismStatUpgradeData;
    AssetRef<StatUpgradeData> _regenerationStatUpgradeData;
    AssetRef<StatUpgradeData> _experienceGainStatUpgradeData;
    AssetRef<StatUpgradeData> _pickUpRangeStatUpgradeData;
    Ref<IStorageService> _storage;
    Ref<IMindService> _minds;
};

} // namespace dravelund

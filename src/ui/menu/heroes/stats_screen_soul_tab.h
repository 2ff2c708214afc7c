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
                                         float defaultValue, StatEnum statEnum, StatUpgradeLevelsProvider& levels);
    // An upgrade's value is a percent of the base; a modifier's a fraction of it.
    static float GetApplyPercentModificationValue(StackingMethod stackingMethod, float modificationValue,
                                                  float defaultValue);
    static float GetApplyModificationValue(StackingMethod stackingMethod, float modificationValue, float defaultValue);

private:
    struct Row {
        void Describe(Fields& fields);
        Ref<StatView> View;
        AssetRef<StatUpgradeData> Upgrade;
    };

    Ref<engine::Label> _soulLevelLabel;
    Row _maxHealth, _force, _criticalHitChance, _cooldown, _speed, _projectilesCount, _vampirism, _regeneration,
        _experienceGain, _pickUpRange;
    Ref<IStorageService> _storage;
    Ref<IMindService> _minds;
};

} // namespace dravelund

/*
 * Checks the text shown for the bonus that a stat gets from its upgrade and from mind modifiers.
 * The fixture writes small upgrade and modifier entries as content, and a helper loads the named
 * ones, sets the level and passes them with the orphan's base value to the soul tab's static
 * functions. The tests then compare the returned string, sign and unit included.
 */
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "support/storage_test.h"
#include "ui/menu/heroes/stats_screen_soul_tab.h"

namespace dravelund {
namespace {

class StatRows : public StorageTest {
protected:
    StatRows() {
        WriteContent("rows", R"(
force: {type: StatUpgradeData, stat: Force, maxLevel: 2, upgradeLevels: [15, 30]}
cooldown: {type: StatUpgradeData, stat: Cooldown, maxLevel: 3, upgradeLevels: [-10.5, -11.5, 3]}
chance: {type: StatUpgradeData, stat: CriticalHitChance, maxLevel: 1, upgradeLevels: [2]}
speed: {type: StatUpgradeData, stat: SpeedModifier, maxLevel: 1, upgradeLevels: [0.25]}
experience: {type: StatUpgradeData, stat: ExperienceGain, maxLevel: 1, upgradeLevels: [10], stackingMethod: Multiplicative}
sharper: {type: ForceModifierData, value: 0.15, stackingMethod: Multiplicative}
keener: {type: CriticalHitChanceModifierData, value: 0.5, stackingMethod: Multiplicative}
plus: {type: ForceModifierData, value: 4}
)");
    }

    // The row's bonus for the orphan, with the upgrade at `level` and these mind modifiers.
    std::string Bonus(const std::string& stat, int level, const std::vector<std::string>& modifiers = {}) {
        StatUpgradeData& upgrade = *Content::Load<StatUpgradeData>("rows/" + stat);
        upgrade.SetStorage(Storage());
        // Level 0 writes nothing and leaves the stored level as it stands, so within a test the
        // cases at 0 come before those that raise the same stat.
        if (level > 0) upgrade.SetCurrentLevel(level);
        StatsScreenSoulTab::ModifierDatas datas;
        for (const auto& name : modifiers)
            datas.push_back(Content::Load<BaseStatModifierData>("rows/" + name).Get());
        const HeroData& hero = *Content::Load<HeroData>("heroes/orphan/hero");
        return StatsScreenSoulTab::GetTotalStatValue(
            datas, upgrade, StatsScreenSoulTab::BaseOf(upgrade.Type(), hero).Value, upgrade.Type());
    }
};

TEST_F(StatRows, PercentStatsAddTheirSharesOfAHundred) {
    EXPECT_EQ(Bonus("force", 0), "");
    EXPECT_EQ(Bonus("force", 0, {"sharper"}), "+15%");
    // 15 from the first level, 4 from the flat modifier and 0.15 read as 15 make 34.
    EXPECT_EQ(Bonus("force", 1, {"sharper", "plus"}), "+34%");
    EXPECT_EQ(Bonus("experience", 1), "+10%");
}

TEST_F(StatRows, TheCriticalChanceIsAShareOfTheHerosOwnPercent) {
    const HeroData& hero = *Content::Load<HeroData>("heroes/orphan/hero");
    const auto base = StatsScreenSoulTab::BaseOf(StatEnum::CriticalHitChance, hero);
    EXPECT_EQ(base.Text, ToText(hero.CriticalHitChance()) + "%");
    // Here 0.5 scales the hero's own chance instead of adding 50: a hero with 10 percent would
    // read 2 + 5, so +7%.
    EXPECT_EQ(Bonus("chance", 1, {"keener"}),
              "+" + ToText(static_cast<int>(std::nearbyint(2 + 0.5f * hero.CriticalHitChance()))) + "%");
}

TEST_F(StatRows, EachStatIsWrittenInItsOwnWay) {
    // Halves round to the even neighbour: -10.5 gives -10 and -11.5 gives -12. The third level
    // holds a positive 3 and still reads with a minus.
    EXPECT_EQ(Bonus("cooldown", 1), "-10%");
    EXPECT_EQ(Bonus("cooldown", 2), "-12%");
    EXPECT_EQ(Bonus("cooldown", 3), "-3%");
    EXPECT_EQ(Bonus("speed", 1), "+0.25");
}

} // namespace
} // namespace dravelund

/*
 * Loads the stat, rarity, currency and hero shop content and checks the words and limits that come
 * out of it. The first test asks for texts, also for enum values without an entry. The second
 * compares the level caps of the heroes with the levels that the soul upgrades offer.
 */
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/hero/characters_shop_registry.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "support/storage_test.h"

namespace dravelund {
namespace {

using Tables = StorageTest;
using enum StackingMethod;

TEST_F(Tables, PutStatsRaritiesAndAmountsIntoWords) {
    const StatLocalizationTable& stats = *Content::Load<StatLocalizationTable>("tables/stats");
    EXPECT_EQ(stats.GetValueChangeFor(StatEnum::MaxHealth, 20, Additive), "20");
    // 0.159 is 15.9 percent, and the text must say 15%: the fraction is cut off, not rounded up to
    // 16%.
    EXPECT_EQ(stats.GetValueChangeFor(StatEnum::MaxHealth, 0.159f, Multiplicative), "15%");
    // The percent sign depends on the stat as well as on the stacking: additive health above has
    // none.
    EXPECT_EQ(stats.GetValueChangeFor(StatEnum::CriticalHitChance, 5, Additive), "5%");
    WriteContent("chill", "{type: ColdDamageModifierData, value: -10}");
    EXPECT_EQ(stats.GetStringFor(Content::Load<BaseStatModifierData>("chill")), "<sprite=13> Cold damage -10%");

    // The text lookups fall back to a placeholder for null or an unlisted stat, while GetStatName
    // throws.
    EXPECT_EQ(stats.GetStringFor(nullptr), "missing_stat");
    EXPECT_EQ(stats.GetStringFor(StatEnum{12}, "1"), "missing_stat");
    EXPECT_THROW(stats.GetStatName(StatEnum{12}), Error);

    const RarityLocalizationTable& rarities = *Content::Load<RarityLocalizationTable>("tables/rarities");
    EXPECT_EQ(rarities.GetRarityName(RarityEnum::Epic), "Epic");
    EXPECT_THROW(rarities.GetRarityColor(RarityEnum{30}), Error);
    // The sign and its amount keep to one line. A blank sign is joined all the same: blanks take no room at either end
    // of a line.
    EXPECT_EQ(Content::Load<CurrencyToStringSo>("tables/currencies")->GenerateStringReversed(CurrencyEnum::Key, 12),
              "12\u00A0<sprite=1>");
    EXPECT_EQ(Content::Load<CurrencyToStringSo>("tables/currencies")->GenerateString(CurrencyEnum::Gold, 5000),
              "<sprite=0>\u00A05000");
    EXPECT_EQ(Content::Load<CurrencyToStringSo>("tables/currencies_plain")->GenerateString(CurrencyEnum::Gold, 200),
              " \u00A0200");
    EXPECT_EQ(
        Content::Load<CurrencyToStringSo>("tables/currencies_plain")->GenerateStringReversed(CurrencyEnum::Key, 3),
        "3\u00A0 ");
}

TEST_F(Tables, EveryHeroCanBeReachedAndEverySoulUpgradeHasALevelToRaise) {
    const StatLocalizationTable& table = *Content::Load<StatLocalizationTable>("tables/stats");
    int levels = 0;
    std::vector<StatEnum> stats;
    for (const AssetRef<StatUpgradeData> stat : Content::Load<StatUpgradesPack>("soul/stats/pack")->StatUpgrades()) {
        levels += stat->MaxLevel();
        stats.push_back(stat->Type());
        EXPECT_NE(stat->Rarity(), RarityEnum::Legendary);
        EXPECT_EQ(table.Icons.at(table.GetSpriteFor(stat->Type())), stat->Icon()) << stat->Address();
    }
    // Each stat has to occur exactly once, so a stat without an upgrade fails here, and so does a
    // duplicate.
    EXPECT_THAT(stats, testing::UnorderedElementsAreArray(EnumValues<StatEnum>()));

    int caps = 0;
    for (const auto& [hero, offer] : Services->Resolve<CharactersShopRegistry>().Characters()) {
        // Here caps holds the sum for the heroes before this one, so a hero's own levels cannot
        // help to unlock it. The first hero is compared with 0.
        EXPECT_LE(offer.SoulLevelRequirement(), caps) << hero->CharacterId();
        caps += Content::Load<StatUpgradeCharactersData>("heroes/registry/upgradeCaps")->GetMaxLevel(*hero);
    }
    // With more caps than upgrade levels, the last levels allowed would have nothing left to
    // raise.
    EXPECT_LE(caps, levels);
}

} // namespace

} // namespace dravelund

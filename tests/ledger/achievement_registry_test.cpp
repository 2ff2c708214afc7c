/*
 * Checks the game's real achievement registry for consistency instead of playing anything. The
 * fixture loads the registry asset, and its helpers look an achievement up across the typed lists
 * and the single goals. The test then gathers the enemy and hero ids of those lists into sets, and
 * compares the sets with the bestiary's targets and with the heroes that have a story scenario.
 */
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "ledger/achievements/achievement_data.h"
#include "ledger/achievements/achievements_so.h"
#include "scenario/run_scenario.h"
#include "support/app_test.h"

#include <set>

namespace dravelund {
namespace {

// Only the typed lists make an achievement's saved record and track it: one that is listed but not typed never moves.
class AchievementRegistry : public AppTest {
protected:
    const AchievementsSo& Registry = *Content::Load<AchievementsSo>("achievements/registry");

    template <class T>
    static bool Holds(const std::vector<AssetRef<T>>& list, const BaseAchievementData& achievement) {
        // Compares addresses, so an entry matches when it refers to the very same loaded asset,
        // not to one with equal fields.
        return std::ranges::any_of(list, [&](const AssetRef<T>& entry) { return &*entry == &achievement; });
    }
    bool IsTracked(const BaseAchievementData& achievement) const {
        // A single goal may be unset, so the reference is tested before it is followed.
        const auto single = [&](const auto& typed) { return typed && &*typed == &achievement; };
        return single(Registry.KillAnyEnemyAchievement()) || single(Registry.KillAllEnemiesAchievementData()) ||
               single(Registry.UpgradeAllAbilitiesAchievementData()) || single(Registry.MetaUpgradeAchievementData()) ||
               Holds(Registry.KillEnemyAchievements(), achievement) ||
               Holds(Registry.KillBossAchievementsData(), achievement) ||
               Holds(Registry.CompleteStageAchievements(), achievement) ||
               Holds(Registry.HeroLevelAchievements(), achievement) ||
               Holds(Registry.AbilityAchievementsData(), achievement);
    }
};

TEST_F(AchievementRegistry, EveryListedAchievementIsTrackedAndNoEnemyOrHeroCountsTwice) {
    for (const AssetRef<BaseAchievementData>& achievement : Registry.BaseAchievements())
        EXPECT_TRUE(IsTracked(*achievement)) << achievement->Address();

    // Ordinary kills and boss kills share one set, so an enemy named in both lists fails too.
    // Heroes get a set per list, as each is expected once in both.
    std::set<std::string> enemies, stageHeroes, levelHeroes;
    for (const auto& kill : Registry.KillEnemyAchievements())
        EXPECT_TRUE(enemies.insert(kill->EnemyId()).second) << kill->EnemyId();
    for (const auto& kill : Registry.KillBossAchievementsData())
        EXPECT_TRUE(enemies.insert(kill->EnemyId()).second) << kill->EnemyId();
    for (const auto& stages : Registry.CompleteStageAchievements())
        EXPECT_TRUE(stageHeroes.insert(stages->HeroId()).second) << stages->HeroId();
    for (const auto& levels : Registry.HeroLevelAchievements())
        EXPECT_TRUE(levelHeroes.insert(levels->HeroId()).second) << levels->HeroId();

    for (const auto& kind : Registry.KillAllEnemiesAchievementData()->TargetEnemies())
        EXPECT_TRUE(enemies.contains(kind->CharacterId()))
            << "each kind of the bestiary has its own: " << kind->CharacterId();
    std::set<std::string> heroes;
    for (const auto& [hero, story] :
         Content::Load<ScenariosRegistry>("scenarios/registry/registry")->HeroToStoryScenarioRule())
        heroes.insert(hero->CharacterId());
    // Equality works both ways: a hero without an achievement fails, and so does an achievement
    // for a hero without a story.
    EXPECT_EQ(stageHeroes, heroes) << "one of each for every hero";
    EXPECT_EQ(levelHeroes, heroes);
}

} // namespace
} // namespace dravelund

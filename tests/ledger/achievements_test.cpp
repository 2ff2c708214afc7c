/*
 * Plays stages against a small registry of its own and checks which achievement notifications a
 * run records, in what order, and what reaches the save. Tests kill enemies, give abilities or
 * publish events into the scenario world, let some frames pass, and then read the run's statistics
 * through Told or the saved progress through Records. The two are separate: a new run starts with
 * an empty list of notifications, while the saved progress carries over. The last two fixtures
 * hand counts straight to a soul upgrade achievement and listen to its event.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/achievement_events.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "ledger/achievements/achievement_data.h"
#include "ledger/achievements/achievement_events.h"
#include "ledger/achievements/achievement_notifications.h"
#include "ledger/achievements/achievements_so.h"
#include "ledger/statistics/game_stats_collector.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/storage_service.h"
#include "support/game_test.h"
#include "support/stage_test.h"
#include "ui/menu/achievements/achievements_view_model.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stage whose achievements have low thresholds: two kills of anything, two posts, the post and the stake for the
// bestiary, and the Orphan's levels 5, 10 and 15.
class Achievements : public StageTest {
protected:
    // Replaces the registry and adds the goals before a stage starts, so that the run finds these
    // in place of the game's own. The number that keys a part is its threshold: kills has parts at
    // 2 and 9, levels at 5, 10 and 15.
    Achievements() {
        WriteContent("achievements/registry", R"(
type: AchievementsSo
achievements: [goals/kills, goals/posts, goals/levels, goals/stages, goals/boss, goals/lance, goals/mastery, goals/bestiary]
killAnyEnemyAchievementData: goals/kills
killEnemyAchievements: [goals/posts]
completeStageAchievements: [goals/stages]
heroLevelAchievements: [goals/levels]
killAllEnemiesAchievementData: goals/bestiary
killBossAchievementsData: [goals/boss]
abilityAchievementsData: [goals/lance]
upgradeAllAbilitiesAchievementData: goals/mastery
)");
        // Every reward is one coin.
        std::string goals = R"(
kills: {type: KillAnyEnemyAchievementData, parts: {2: {reward: $, description: achievement.kills.500},
                                                   9: {reward: $, description: achievement.kills.2500}}}
posts: {type: KillEnemyAchievementData, targetEnemy: stage/post, enemyIcon: art/icons/passives/hare,
        parts: {2: {reward: $, description: achievement.kills.10000}}}
boss: {type: KillBossAchievementData, targetEnemy: stage/boss, parts: {1: {reward: $, description: achievement.kills.50000}}}
levels: {type: HeroLevelAchievementData, targetHero: heroes/orphan/hero,
         parts: {5: {reward: $, description: achievement.soul.3}, 10: {reward: $, description: achievement.soul.10},
                 15: {reward: $, description: achievement.soul.25}}}
stages: {type: CompleteStageAchievementData, targetHero: heroes/orphan/hero,
         parts: {1: {reward: $, description: achievement.soul.50}, 2: {reward: $, description: achievement.soul.90}}}
lance: {type: AbilityLevelAchievementData, ability: abilities/ice_lance/level1, reward: $, descriptionLocalizationKey: achievement.mastery}
mastery: {type: UpgradeAllAbilitiesAchievementData, abilities: [abilities/ice_lance/level1], reward: $,
          description: achievement.mastery}
bestiary: {type: KillAllEnemiesAchievementData, targetEnemies: [stage/post, stage/stake], reward: $,
           description: achievement.bestiary}
)";
        // The text put in holds no $ itself, so each pass leaves one fewer and the loop ends.
        for (std::size_t at; (at = goals.find('$')) != std::string::npos;)
            goals.replace(at, 1, "{currency: Gold, reward: 1}");
        WriteContent("goals", goals);
    }

    // The run's record of toasts, as "kind: text key".
    static std::vector<std::string> Told() {
        // Keeps the order in which the run recorded the notifications, which is what lets the
        // tests check order as well as content.
        std::vector<std::string> told;
        for (const auto& record : GameStatsCollector::GameStats().CompletedAchievements)
            told.push_back(KindOf(*record) + ": " + record->Description().GetKey());
        return told;
    }

    static std::string KindOf(const BaseAchievementNotification& record) {
        // The casts are tried from top to bottom and the first that fits names the record. A
        // notification of a type not in the table comes out as "other", which makes the comparison
        // in a test fail visibly.
        const std::pair<bool, const char*> kinds[] = {
            {bool(dynamic_cast<const KillEnemyAchievementNotification*>(&record)), "enemy"},
            {bool(dynamic_cast<const KillAnyEnemyAchievementNotification*>(&record)), "any"},
            {bool(dynamic_cast<const KillAllEnemiesAchievementNotification*>(&record)), "all"},
            {bool(dynamic_cast<const KillBossAchievementNotification*>(&record)), "boss"},
            {bool(dynamic_cast<const HeroLevelAchievementNotification*>(&record)), "level"},
            {bool(dynamic_cast<const CompletedStageAchievementNotification*>(&record)), "stage"},
            {bool(dynamic_cast<const AbilityLevelAchievementNotification*>(&record)), "ability"},
            {bool(dynamic_cast<const UpgradeAllAbilitiesAchievementNotification*>(&record)), "all abilities"},
        };
        for (const auto& [is, kind] : kinds)
            if (is) return kind;
        return "other";
    }

    // The kills are made back to back and the frames run after the last, so goals met by different
    // enemies of one call can be reported together.
    void KillAll(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Kill(NewEnemy(name));
        RunFrames(3);
    }

    // The event goes to the scenario world of the moment, so it must be published after the stage
    // has started. Its effect is checked after a few frames.
    static void Tell(auto event) { Globals<decltype(event)>::Publish(WorldProvider::ScenarioWorld(), event); }

    static GameProgressionData& Progression() { return GameProgressionTracker::GetInstance().GameProgression; }
    // Asked of the storage service on each call, so a test that relaunches the game does not keep
    // records from before.
    static AchievementRecords Records() { return AchievementRecordsOf(StorageService::Instance()); }
    static const CompleteStageAchievementData& Stages() {
        return *Content::Load<CompleteStageAchievementData>("goals/stages");
    }
};

TEST_F(Achievements, EachThresholdIsToldOnceAndAKindBeforeTheTotal) {
    StartStage();
    KillAll({"post"});
    EXPECT_THAT(Told(), IsEmpty());
    // The second post brings both the posts goal and the first part of the general one to 2, and
    // the goal for the one kind is told first.
    KillAll({"post"});
    EXPECT_THAT(Told(), ElementsAre("enemy: achievement.kills.10000", "any: achievement.kills.500"));
    // The cast is to a reference, so it throws when the first record is of another kind.
    const auto& icon = dynamic_cast<const KillEnemyAchievementNotification&>(
        *GameStatsCollector::GameStats().CompletedAchievements[0]);
    EXPECT_EQ(icon.EnemyIcon, Content::Load<Sprite>("art/icons/passives/hare"));

    // That makes three posts and at most six kills in all: past the thresholds of 2 already told,
    // and short of the general goal's 9. The first stake completes the bestiary, and the second
    // must not tell it again.
    KillAll({"post", "stake", "stake", "boss"});
    EXPECT_THAT(Told(), ElementsAre("enemy: achievement.kills.10000", "any: achievement.kills.500",
                                    "all: achievement.bestiary", "boss: achievement.kills.50000"))
        << "the bestiary once, and no threshold passed again";
}

TEST_F(Achievements, ALevelJumpTellsEveryThresholdItPassesInOrder) {
    StartStage();
    const std::string orphan = Hero().Get<CharacterIdComponent>().CharacterId;
    // Level 12 passes 5 and 10 but not 15, so one event yields two notifications. The same level
    // again passes nothing new, and the level 40 belongs to an id that is not the goal's hero.
    Tell(HeroLevelAchievementEvent{orphan, 12});
    RunFrames(2);
    Tell(HeroLevelAchievementEvent{orphan, 12});
    Tell(HeroLevelAchievementEvent{"somebody", 40});
    RunFrames(2);
    EXPECT_THAT(Told(), ElementsAre("level: achievement.soul.3", "level: achievement.soul.10"));
}

// The portal's completion can arrive after the next-stage handler has moved the index on: the scene's own stage counts.
TEST_F(Achievements, AStageCountsOnceAndOnlyOneBeyondTheDeepestReached) {
    StartStage();
    // The index is moved on while the first stage's scene stays, and the completion is told twice
    // within one update. Progress of 1 shows that neither the index nor the repeat added a stage.
    Progression().SetStageIndex(1);
    Tell(CompleteStageAchievementEvent());
    Tell(CompleteStageAchievementEvent());
    RunFrames(2);
    EXPECT_EQ(Stages().Progress(Records()), 1);
    Progression().SetStageIndex(0);

    // This time the scene really changes, so the completion counts as the second stage. The repeat
    // comes in a later update than the first event, unlike above, and must still add nothing.
    GoToNextStage();
    Tell(CompleteStageAchievementEvent());
    RunFrames(2);
    Tell(CompleteStageAchievementEvent());
    RunFrames(2);
    EXPECT_EQ(Stages().Progress(Records()), 2);
    EXPECT_THAT(Told(), ElementsAre("stage: achievement.soul.50", "stage: achievement.soul.90"));

    StartStage();
    Tell(CompleteStageAchievementEvent());
    RunFrames(2);
    EXPECT_EQ(Stages().Progress(Records()), 2) << "the first stage again counts for nothing";
    EXPECT_THAT(Told(), IsEmpty()) << "a new run has a record of its own";
}

TEST_F(Achievements, TheLastLevelOfTheLastListedAbilityMeetsBothGoalsAbilityFirst) {
    StartStage();
    // The goals name the ability by its level 1 asset, yet level 4 meets neither. Both share one
    // description key, so the kind that Told puts in front is what tells the two records apart.
    Give("abilities/ice_lance/level4");
    RunFrames(2);
    EXPECT_THAT(Told(), IsEmpty());
    Give("abilities/ice_lance/level5");
    RunFrames(2);
    EXPECT_THAT(Told(), ElementsAre("ability: achievement.mastery", "all abilities: achievement.mastery"));
}

TEST_F(Achievements, ATryRunTracksNothingAndOffersNoLevelUp) {
    StartStage();
    auto& startup = Resolve<IGameStartupService>();
    HeroData& hero = *Content::Load<HeroData>("heroes/orphan/hero");
    // An ordinary stage is running by now. The try scenario is set before the tracker of that run
    // is deleted and the scene loaded again, and the wait is for the hero of the new scene.
    startup.SetTryScenario(*Content::Load<RunScenario>("stage/run"), hero,
                           *Resolve<IHeroSkinsService>().GetSelectedSkin(hero), {});
    GameProgressionTracker::DeleteTracker();
    RunFrames();
    Scenes::Load("scenes/game");
    RunUntil([] { return Hero().IsAlive(); });
    Hero().Get<AbilityUsageDisabledTag>();

    // In an ordinary run these kills would meet three goals: two posts, two kills of anything, and
    // the bestiary's post and stake.
    KillAll({"post", "post", "stake"});
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(Content::Load<KillAnyEnemyAchievementData>("goals/kills")->Progress(Records()), 0);

    // With a configuration on the hero, its absence cannot be why nothing is offered. An offer
    // would show as a paused clock.
    Hero().Set(LevelUpConfigurationComponent{.LevelUpConfig = Content::Load<LevelUpConfig>("scenarios/level_up"),
                                             .LevelUpOptionsCount = 3});
    Tell(GivePlayerNormalUpgradesEvent());
    RunFrames(2);
    EXPECT_FALSE(TimeTracker::Instance()->IsPaused());
}

// A claim writes the save at once; progress waits for the next save of the record.
TEST_F(Achievements, AClaimIsWrittenAtOnceAndProgressWithTheNextSave) {
    StartStage();
    KillAll({"post", "post"});
    StorageService::Instance().SaveAll(); // as the run's end does
    RunSeconds(1);
    Relaunch();
    // Waits a second for a write to reach the disk, then reads the file itself and not the storage
    // service's memory. When nothing could be loaded, value() throws and the test fails.
    const auto onDisk = [this] {
        RunSeconds(1);
        std::optional<StorageData> record;
        JsonLoader(Data / "data.sav").TryLoad(record);
        return record.value().AchievementsData;
    };
    onDisk(); // what the menu saves as it opens
    auto& posts = *Content::Load<KillEnemyAchievementData>("goals/posts");
    posts.AddProgress(Records());
    EXPECT_EQ(onDisk().KillEnemyAchievementsStorageData.Find("post")->KilledEnemiesCount, 2) << "progress waits";
    // The claim writes the whole record, so the third kill, held in memory until now, reaches the
    // disk along with it.
    posts.SetRewardReceived(Records(), 2);
    const AchievementsData claimed = onDisk();
    EXPECT_TRUE(*claimed.KillEnemyAchievementsStorageData.Find("post")->Parts.Find(2));
    EXPECT_EQ(claimed.KillEnemyAchievementsStorageData.Find("post")->KilledEnemiesCount, 3);

    // The two kills pass the part at 2 and not the one at 9, so one reward is there to receive.
    Content::Load<KillAnyEnemyAchievementData>("goals/kills")->ReceiveAllAvailableRewards(Records());
    EXPECT_TRUE(*onDisk().KillAnyEnemyAchievementStorageData.Parts.Find(2));
}

using SoulUpgradesAchievement = AppTest;

// Each count is handed in after the one before it.
TEST_F(SoulUpgradesAchievement, AChangedCountAnnouncesThePartOfTheTargetItWasShortOfAndOnlyIt) {
    auto& soul = *Content::Load<MetaUpgradeAchievementData>("achievements/general/soul");
    std::string heard;
    // Declared after the string that the callback writes to, so this owner of the subscription is
    // destroyed before the string.
    const Owner listener;
    soul.OnCompleteAchievementPartEvent.Subscribe(
        &listener, [&](const auto& notification) { heard += notification->Description().GetKey(); });
    const struct {
        int Count;
        const char* Announced;
    } changes[] = {
        {2, ""},  {3, "achievement.soul.3"}, {9, ""}, {30, "achievement.soul.10"}, {200, "achievement.soul.50"},
        {300, ""}};
    // From 9 the next part is the one at 10, so the jump to 30 announces that part alone, and the
    // jump from 30 to 200 again gives a single one.
    for (const auto& [count, part] : changes) {
        soul.OnUpgradeNumChanged(count);
        // Emptying the string here leaves each step with its own announcements. They are joined
        // without a separator, so two in one step would not match either.
        EXPECT_EQ(std::exchange(heard, ""), part) << count;
    }
}

using BoughtSoulUpgrades = GameTest;

// The count it measures from is the one the save holds when the asset is loaded.
TEST_F(BoughtSoulUpgrades, AreWhereTheFirstChangedCountIsMeasuredFrom) {
    WriteContent("souls", R"(
soul: {type: MetaUpgradeAchievementData, parts: {10: {reward: {currency: Gold, reward: 1}, description: achievement.soul.10},
                                                 25: {reward: {currency: Gold, reward: 1}, description: achievement.soul.25}}}
)");
    Launch();
    StatUpgradeLevelsProvider& levels = StorageService::Instance().StatUpgradeLevels();
    // Six go to each of two characters, so twelve is a total over characters. It is already past
    // the part at 10 and short of the one at 25.
    for (int bought = 0; bought < 12; ++bought)
        levels.IncreaseUpgradeNumByCharacter(bought % 2 == 0 ? "orphan" : "blot");
    auto& soul = *Content::Load<MetaUpgradeAchievementData>("souls/soul");
    std::vector<std::string> heard;
    soul.OnCompleteAchievementPartEvent.Subscribe(
        this, [&](const auto& notification) { heard.push_back(notification->Description().GetKey()); });
    // From 12 to 13 no threshold is crossed. A baseline of zero would have announced the part at
    // 10 here.
    soul.OnUpgradeNumChanged(13);
    EXPECT_THAT(heard, IsEmpty()) << "twelve were bought before it loaded";
    // Reaching 25 exactly is enough to complete its part.
    soul.OnUpgradeNumChanged(25);
    EXPECT_THAT(heard, ElementsAre("achievement.soul.25"));
}

} // namespace
} // namespace dravelund

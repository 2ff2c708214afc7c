/*
 * Starts stages with chosen rules and checks what those rules leave behind: enemy modifiers, the
 * lists that level-up offers are drawn from, healing and coins. Init rules act as the stage
 * starts, so anything they read, such as the lose streak, has to be in the user data before
 * StartWith; gameplay rules then answer events published during the stage. The level-up lists are
 * shared and not copied: the scenario's configuration and each hero's pools point at the same
 * ones, so a change through one is seen through the others.
 */
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_effects.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_components.h"
#include "scenario/rules/init_rules.h"
#include "scenario/scenario_components.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class Rules : public StageTest {
protected:
    void StartWith(const std::string& initRules, const std::string& gameplayRules = "") {
        StartStage("", "gameMode: Tutorial, rules: {initRules: [" + initRules + "], gameplayRules: [" + gameplayRules +
                           "]}");
    }
    static ScenarioModifiersComponent& Modifiers() { return Scenario().Get<ScenarioModifiersComponent>(); }
    // Those lying or flying, and those picked up: a coin is worth one.
    static int CoinsSoFar() {
        const int lying = Filter<CoinDropComponent>(WorldProvider::GameWorld()).Count();
        return lying + static_cast<int>(Hero().Get<CollectedCoinsComponent>().Amount);
    }
};

TEST_F(Rules, HelpFollowsTheLoseStreakInTheFirstGamesOnly) {
    // The rule sits two groups deep, so groups within groups must be run too.
    constexpr auto help = "{type: RuleGroup, rules: [{type: RuleGroup, rules: [{type: PlayerHelpModifiersRule, "
                          "enemyHealth: [0, -10, -30], enemyDamage: [5, -5, -20], bossHealth: [1, 2, 3], "
                          "extraGold: [0, 10, 25]}]}]}";
    // The streak picks the entry in each list and is held within it: -3 counts as 0, 1 takes the
    // second entry, and 10 takes the last of three. Nine completed games end the help whatever the
    // streak, while eight still give it, which at streak 0 means 5 more damage and not less.
    const struct {
        int Won, Streak;
        float Health, Damage, Boss, Gold;
    } cases[] = {
        {9, 10, 0, 0, 0, 0}, {8, 0, 0, 5, 1, 0}, {0, -3, 0, 5, 1, 0}, {0, 1, -10, -5, 2, 10}, {0, 10, -30, -20, 3, 25}};
    for (const auto& [won, streak, health, damage, boss, gold] : cases) {
        Launch();
        // The user data must be changed between Launch and the start of the stage, because the
        // rule reads it as the stage starts.
        UserData& user = StorageService::Instance().User().Data();
        user.GameCompleted = won;
        user.LoseStreak = streak;
        StartWith(help);
        EXPECT_EQ(Modifiers().ExtraEnemyHealth, health) << won << " " << streak;
        EXPECT_EQ(Modifiers().ExtraEnemyDamage, damage) << won << " " << streak;
        EXPECT_EQ(Modifiers().ExtraBossHealth, boss) << won << " " << streak;
        EXPECT_EQ(Modifiers().ExtraGoldGain, gold) << won << " " << streak;
        EXPECT_EQ(Modifiers().ExtraBossDamage, 0);
    }
}

TEST_F(Rules, AStoryStageEasesTheEnemiesOfAPlayerOnALoseStreak) {
    Launch();
    UserData& user = StorageService::Instance().User().Data();
    user.GameCompleted = 0;
    user.LoseStreak = 2;
    StartStage("", "gameMode: Story, rules: scenarios/registry/story_rules");
    EXPECT_EQ(Modifiers().ExtraEnemyHealth, -20);
    const Entity post = NewEnemy("post");
    RunFrames();
    EXPECT_FLOAT_EQ(post.Get<MaxHealthComponent>().GetClampedValue(), 80);
    // Current health must come down with the maximum, or the enemy would start above it.
    EXPECT_FLOAT_EQ(post.Get<HealthComponent>().CurrentHealth, 80);
}

TEST(HeroPower, TheBlendRunsAcrossTheBandAndAHeroAtANarrowRequirementCountsAsStrong) {
    // The blend rises from 0 at requirement - below to 1 at requirement + above: here from 60 to
    // 140, with 100 halfway at 40 / 80 = 0.5, and powers outside are held at the ends. With both
    // widths 0 that division would be 0 / 0 at the requirement, which instead counts as reached
    // and gives 1.
    const struct {
        float Power, Requirement, Below, Above, Expected;
    } cases[] = {{60, 100, 40, 40, 0},  {140, 100, 40, 40, 1}, {100, 100, 40, 40, 0.5f}, {10, 100, 40, 40, 0},
                 {500, 100, 40, 40, 1}, {100, 100, 0, 0, 1},   {99, 100, 0, 0, 0},       {101, 100, 0, 0, 1}};
    for (const auto& [power, requirement, below, above, expected] : cases)
        EXPECT_EQ(HeroPowerModifiersRule::BlendFactor(power, requirement, below, above), expected) << power;
}

// Two chains of artefacts, of three levels and of two.
constexpr auto ArtefactChains = R"(
a1: {type: ArtefactData, artefactId: a, artefactDescription: {}, upgradeData: a2}
a2: {like: a1, level: 2, upgradeData: a3}
a3: {like: a1, level: 3, upgradeData: ~}
b1: {like: a1, artefactId: b, upgradeData: b2}
b2: {like: b1, level: 2, upgradeData: ~}
config: {like: scenarios/level_up, artefacts: [a1, a2, a3, b1, b2]}
)";

std::vector<std::string> Names(const std::vector<AssetRef<ArtefactData>>& artefacts) {
    std::vector<std::string> names;
    names.reserve(artefacts.size());
    for (const auto artefact : artefacts)
        names.push_back(artefact->Name());
    return names;
}

// What the scenario's level-up rule left for the heroes.
HeroUpgradesConfigurationComponent& Upgrades() {
    return Filter<HeroUpgradesConfigurationComponent>(WorldProvider::GameWorld()).First().get<1>();
}

TEST_F(Rules, TheOfferedArtefactsLeaveOutWhatTheHeroHasAndTheLevelsBelowIt) {
    WriteContent("chain", ArtefactChains);
    Launch();
    StartWith("");
    // Having a3 rules out the whole chain of a, its lower levels included, and b1 rules out only
    // itself, so b2 is all that can be offered.
    Content::Load<ArtefactData>("chain/a3")->Equip(Hero());
    Content::Load<ArtefactData>("chain/b1")->Equip(Hero());
    // Without this component the hero counts as not yet set up, so the next frame builds its pools
    // again from the configuration added below.
    Hero().Del<LevelUpConfigurationComponent>();
    WorldProvider::GameWorld().NewEntity().Set(HeroUpgradesConfigurationComponent{
        .Artefacts = SharedList(Content::Load<LevelUpConfig>("chain/config")->Artefacts)});
    RunFrames();
    EXPECT_THAT(Names(*Hero().Get<LevelUpConfigurationComponent>().ArtefactsPool), ElementsAre("b2"));
}

// Each hero takes the configuration's own lists: the artefacts that either hero has are gone from all of them, and
// what one hero's offers take is gone from the other's.
TEST_F(Rules, HeroesMadeInOneUpdateShareTheScenariosLists) {
    WriteContent("chain", ArtefactChains);
    Launch();
    StartWith("");
    Content::Load<ArtefactData>("chain/a1")->Equip(Hero());
    Hero().Del<LevelUpConfigurationComponent>();
    const Entity second = WorldProvider::GameWorld().NewEntity();
    // Get adds a component that is absent, so this alone makes the entity a hero.
    second.Get<PlayerTag>();
    const Entity owned = WorldProvider::GameWorld().NewEntity();
    owned.Set(ArtefactComponent{Content::Load<ArtefactData>("chain/b1")});
    second.Get<InventoryComponent>().Artefacts.push_back(owned);
    WorldProvider::GameWorld().NewEntity().Set(HeroUpgradesConfigurationComponent{
        .Abilities = {Content::Load<AbilityData>("abilities/fever/level1")},
        .Artefacts = SharedList(Content::Load<LevelUpConfig>("chain/config")->Artefacts)});
    RunFrames();

    EXPECT_THAT(Names(*Upgrades().Artefacts), ElementsAre("a2", "a3", "b2"));
    for (const Entity hero : {Hero(), second}) {
        const auto& pools = hero.Get<LevelUpConfigurationComponent>();
        // Equal contents would not be enough here: each pool has to be the very same list, as the
        // erasure below shows.
        EXPECT_TRUE(pools.AbilitiesPool.SharesWith(Upgrades().Abilities));
        EXPECT_TRUE(pools.SelfAbilitiesPool.SharesWith(Upgrades().SelfAbilities));
        EXPECT_TRUE(pools.ArtefactsPool.SharesWith(Upgrades().Artefacts));
    }
    std::erase(*Hero().Get<LevelUpConfigurationComponent>().ArtefactsPool, Content::Load<ArtefactData>("chain/a2"));
    EXPECT_THAT(Names(*second.Get<LevelUpConfigurationComponent>().ArtefactsPool), ElementsAre("a3", "b2"));
}

TEST_F(Rules, TheStoryOffersDrawFromTheSharedAbilitiesAndTheHerosOwn) {
    StartWith("{type: StoryLevelUpConfigRule, config: scenarios/level_up}");
    const auto& configuration = Hero().Get<LevelUpConfigurationComponent>();
    const auto& config = *Content::Load<LevelUpConfig>("scenarios/level_up");
    // The hero's own abilities are counted in the common pool as well as in their own.
    EXPECT_EQ(configuration.AbilitiesPool->size(),
              config.SharedAbilities().size() + configuration.SelfAbilitiesPool->size());
    EXPECT_EQ(configuration.LevelUpOptionsCount, config.DefaultUpgradeOptionsCount());
}

// The swap is made in the pools themselves, which are the scenario's lists.
TEST_F(Rules, AnAbilitySwappedInTheHerosPoolsIsSwappedInTheScenariosLists) {
    StartWith("{type: StoryLevelUpConfigRule, config: scenarios/level_up}");
    // A copy, since the swap changes the list itself.
    std::vector<AssetRef<AbilityData>> own = *Upgrades().SelfAbilities;
    ASSERT_FALSE(own.empty());
    const AssetRef<AbilityData> from = own.front();
    const AssetRef<AbilityData> to = Content::Load<AbilityData>("abilities/fever/level1");
    const std::size_t offered = Upgrades().Abilities->size();
    Globals<ReplaceAbilityInPoolEvent>::Publish(WorldProvider::GameWorld(), {from, to});
    RunFrames();
    // The replacement goes to the end and not into the old one's place, so the order of the list
    // changes and its length does not.
    own.erase(own.begin());
    own.push_back(to);
    EXPECT_EQ(*Upgrades().SelfAbilities, own);
    EXPECT_EQ(Upgrades().Abilities->size(), offered);
    EXPECT_EQ(Upgrades().Abilities->back(), to);
}

TEST_F(Rules, ALevelUpHealsAShareOfTheMaximumHealth) {
    StartWith("", "{type: HealHeroOnLevelUpRule, healPercentage: 0.25}");
    // Low enough that the heal is not cut off at the maximum: with a maximum of 100, 20 would
    // become 45.
    Hero().Get<HealthComponent>().CurrentHealth = 20;
    const float maximum = Hero().Get<MaxHealthComponent>().GetClampedValue();
    Globals<LevelUpEvent>::PublishDelayed(Hero(), {1});
    RunFrames(3);
    EXPECT_NEAR(Hero().Get<HealthComponent>().CurrentHealth, 20 + maximum / 4, 0.01f);
}

TEST_F(Rules, EveryDyingThingMayLeaveCoinsRoundedUp) {
    // The 1.5 is rounded up for each death, so two deaths leave 2 + 2 = 4; rounding their sum
    // would give 3.
    StartWith("", "{type: GoldFromEnemiesSpawnRule, coinDrop: drops/coins/coin, goldSpawnChance: 1, "
                  "goldSpawnAmount: 1.5}");
    const int before = CoinsSoFar();
    Kill(NewEnemy("post"));
    Kill(NewEnemy("stake"));
    RunFrames(3);
    EXPECT_EQ(CoinsSoFar() - before, 4);
}

TEST_F(Rules, TheExitPortalBringsGoldForEachWholeMinuteOfTheStage) {
    StartWith("",
              "{type: PassiveInGameGoldRule, initialReward: 3, rewardPerMinuteOfGame: 2, goldDrop: drops/coins/coin}");
    // Only whole minutes pay: 59 seconds bring just the initial 3, 60 bring 3 + 2 = 5, and 185
    // hold three minutes for 3 + 6 = 9.
    for (const auto& [seconds, coins] : {std::pair{59, 3}, {60, 5}, {185, 9}}) {
        auto& timer = Scenario().Get<ScenarioTimerComponent>();
        // Both forms of the time are set together, and the clock is paused so that it stays on
        // them.
        timer = {.ScenarioTime = static_cast<float>(seconds), .ScenarioTimeInSeconds = seconds, .IsPaused = true};
        const int before = CoinsSoFar();
        Globals<SpawnPortalEvent>::PublishDelayed(WorldProvider::GameWorld());
        // The wait grows with the reward, so there is a frame for each coin and two over.
        RunFrames(coins + 2);
        EXPECT_EQ(CoinsSoFar() - before, coins) << seconds;
    }
}

} // namespace
} // namespace dravelund

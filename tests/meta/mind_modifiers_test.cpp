/*
 * Applies mind modifiers to a hero and checks what they leave in the components. The larger
 * fixture writes content entries for the modifiers and applies them by name to the hero of a bare
 * stage; results land on the hero, on the entity that tracks dash charges or on the scenario
 * entity. Some effects arrive in later frames, so those tests run the clock before they look. The
 * last fixture runs a whole game scene, because replacing an ability has to act while the hero
 * spawns.
 */
#include "core/ecs/clock/rate_component.h"
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/hero_gifts.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MindModifiers : public AbilityTest {
protected:
    MindModifiers() {
        // Entries that give no numbers use the defaults of their type, and the values that the
        // tests expect of them come from there. The freeze and the cooldown of 12 are set here.
        WriteContent("test", R"(
dash: {type: ExtraDashMindModifier, id: dash}
quick_dash: {type: DashCooldownReductionMindModifier, id: quick_dash}
slow: {type: SlowEnemiesMindModifier, id: slow}
life: {type: ExtraLifeSelectionMindModifier, id: life}
cards: {type: ExtraAbilitySelectionMindModifier, id: cards}
love: {type: LoveMindModifier, id: love}
gold: {type: ExtraGoldMindModifier, id: gold}
ice_heart: {type: IceHeartMindModifier, id: ice_heart, freeze: {duration: 2, power: 0.5}}
melt: {type: MeltMindModifier, id: melt, triggerCooldown: 12}
saws: {type: ChainSawUpgradeModifier, id: saws}
blizzard: {type: MassiveBlizzardZoneMindModifier, id: blizzard}
decoy: {type: VarerozDecoyDashMindModifier, id: decoy, decoyAbility: {type: DecoyAbilityLogic, decoyViewTemplate: abilities/decoy/view,
        decoyDuration: 3, explosionDamage: 30}}
)");
        WorldProvider::GetInstance().SetScenario(Scenario->NewEntity());
        // Called for its effect: Get adds a component that is missing, so the scenario entity
        // carries it from the start.
        WorldProvider::Scenario().Get<ScenarioModifiersComponent>();
    }

    // On the fixture's stage, its routines standing in for the spawning system's.
    void Apply(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i)
            Content::Load<BaseMindModifier>("test/" + name)
                ->Apply(Hero, {.StageIndex = StageIndex, .Routines = _gifts});
    }

    // The charges and the rate live on an entity of their own, which the dash component points to.
    // It is returned so that a test can read what the modifiers changed there.
    Entity GiveDash() {
        const Entity tracker = Game->NewEntity();
        tracker.Set(RateComponent{.Rate = 4});
        tracker.Set(ChargesComponent{.CurrentCharges = 1, .MaxCharges = 1});
        // Get gives the hero a dash component here, since the fixture's hero comes without one.
        Hero.Get<DashAbilityComponent>().DashChargesTracker = tracker;
        return tracker;
    }

    // Read at each Apply, so a test sets it beforehand; 0 stands for the first stage.
    int StageIndex = 0;

private:
    Owner _gifts;
};

// Each occurrence counts, as when two slotted thoughts carry the same modifier.
TEST_F(MindModifiers, RepeatedDashAndSlowModifiersAddUp) {
    const Entity tracker = GiveDash();
    Apply("dash", 2);
    Apply("quick_dash", 2);
    Apply("slow", 2);
    // Two extra dashes raise the maximum from 1 to 3, but the current charge stays at 1: the added
    // charges are not handed out filled.
    EXPECT_EQ(tracker.Get<ChargesComponent>().MaxCharges, 3);
    EXPECT_EQ(tracker.Get<ChargesComponent>().CurrentCharges, 1);
    EXPECT_FLOAT_EQ(tracker.Get<RateComponent>().Rate, 1);
    EXPECT_FLOAT_EQ(WorldProvider::Scenario().Get<ScenarioModifiersComponent>().ExtraEnemySpeed, -20);
}

TEST_F(MindModifiers, AHeroWithoutADashIsToldSoAndKeepsWhatItHas) {
    Apply("dash");
    Apply("quick_dash");
    Apply("decoy");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hero is missing dash ability component"),
                                          HasSubstr("Hero is missing dash ability component"),
                                          HasSubstr("Hero is missing dash ability component")));
    // Asked with Has, as Get would add the component and hide the result.
    EXPECT_FALSE(Hero.Has<DashAbilityComponent>());
}

TEST_F(MindModifiers, TheExtraLifeComesOnceAndOnTheFirstStageOnly) {
    const int lives = Hero.Get<LivesComponent>().Lives;
    Apply("life");
    Apply("life");
    // Frames pass before the count is read, so that a life granted late, or a second one, would
    // show.
    RunFrames(2);
    EXPECT_EQ(Hero.Get<LivesComponent>().Lives, lives + 1);
    StageIndex = 1;
    Apply("life");
    RunFrames(2);
    EXPECT_EQ(Hero.Get<LivesComponent>().Lives, lives + 1);
}

// The offers are set up after the hero's modifiers: the extra card waits for them, and is added once.
TEST_F(MindModifiers, TheExtraCardWaitsForTheOffersAndComesOnce) {
    // There is no level-up component yet. The modifier has to keep waiting through this half
    // second, then raise the 3 options to 4 within 0.15 seconds of their arrival and stop there.
    Apply("cards");
    RunSeconds(0.5);
    Hero.Set(LevelUpConfigurationComponent{.LevelUpOptionsCount = 3});
    RunSeconds(0.15);
    EXPECT_EQ(Hero.Get<LevelUpConfigurationComponent>().LevelUpOptionsCount, 4);
    RunSeconds(0.5);
    EXPECT_EQ(Hero.Get<LevelUpConfigurationComponent>().LevelUpOptionsCount, 4);
}

TEST_F(MindModifiers, LoveDoublesTheHealthAndFillsItAndGoldRisesByAQuarter) {
    // Started at 30 so that a refill to 200 differs from doubling what is left, which would give
    // 60.
    HealthOf(Hero) = 30;
    Hero.Set(CoinsGainComponent(1));
    Apply("love");
    Apply("gold");
    EXPECT_FLOAT_EQ(Hero.Get<MaxHealthComponent>().GetClampedValue(), 200);
    EXPECT_FLOAT_EQ(HealthOf(Hero), 200);
    EXPECT_FLOAT_EQ(Hero.Get<CoinsGainComponent>().GetClampedValue(), 1.25f);
}

// Applied at every stage, and twice when two sources carry them: the state is that of one application.
TEST_F(MindModifiers, EffectsAndMarkersOfTheHeroAreWrittenNotStacked) {
    // The decoy writes to the dash component, and without one it would log an error instead.
    GiveDash();
    // A counter already at 3 shows that applying the modifier keeps an existing component and its
    // progress.
    Hero.Set(EnableBlizzardMassiveZoneComponent{.ExecutionCounter = 3});
    for (const char* name : {"ice_heart", "melt", "saws", "blizzard", "decoy"})
        Apply(name, 2);
    const FreezeEffectComponent& freeze = Hero.Get<IceHeartEffectComponent>().FreezeModifier.Effect;
    EXPECT_EQ(std::pair(freeze.Duration, freeze.Power), std::pair(2.f, 0.5f));
    const auto& melting = Hero.Get<MeltingEffectComponent>();
    EXPECT_FLOAT_EQ(melting.TriggerHealthRequirement, 0.15f);
    EXPECT_FALSE(melting.IsActive);
    EXPECT_FLOAT_EQ(melting.ForceModifier.Value, 0.3f);
    EXPECT_EQ(melting.ForceModifier.GetStackingMethod(), StackingMethod::Multiplicative);
    EXPECT_EQ(std::pair(melting.TriggerTime.Rate, melting.TriggerTime.NextInvokeTime), std::pair(12.f, 0.f));
    EXPECT_EQ(std::pair(melting.TriggerCount, melting.TriggersLeft), std::pair(4, 0));
    EXPECT_TRUE(Hero.Has<EnableChainsawUpgradeTag>());
    EXPECT_EQ(Hero.Get<EnableBlizzardMassiveZoneComponent>().ExecutionCounter, 3);
    EXPECT_TRUE(Hero.Get<DashAbilityComponent>().AbilityOnStart);
}

} // namespace
} // namespace dravelund

namespace dravelund {
namespace {

class MindModifiersOnStage : public StageTest {};

// Applied as the hero spawns, before the level-up pools are set up: both the equipped weapon and the pools change.
TEST_F(MindModifiersOnStage, AReplacedAbilityLeavesTheHeroAndThePools) {
    Launch();
    WriteContent("lent", "sunray: {type: ReplaceAbilityMindModifier, id: lent_sunray, original: "
                         "abilities/ice_lance/level1, new: abilities/sunray/level1}");
    auto& startup = Resolve<IGameStartupService>();
    // Set before the scene loads, because the spawning hero takes its modifiers from here.
    startup.SetTryScenario(
        *Content::Load<RunScenario>("scenarios/registry/orphan"), *Content::Load<HeroData>("heroes/orphan/hero"),
        *Content::Load<SkinData>("heroes/orphan/defaultSkin"), {Content::Load<BaseMindModifier>("lent/sunray")});
    if (GameProgressionTracker::Exists()) GameProgressionTracker::DeleteTracker();
    RunFrames();
    Scenes::Load("scenes/game");
    // IsAlive is asked first, so the component is not looked up on an entity that does not exist
    // yet. The component marks that the pools are set up.
    RunUntil([] { return Hero().IsAlive() && Hero().Has<LevelUpConfigurationComponent>(); });
    RunFrames(3);
    // The hero already carries the result, so ending the try mode here does not affect the checks.
    startup.RevertTryMode();
    std::vector<std::string> equipped;
    for (const Entity ability : Hero().Get<InventoryComponent>().Abilities)
        equipped.push_back(ability.Get<AbilityComponent>().AbilityDataRef->AbilityId());
    EXPECT_THAT(equipped, testing::Contains("sunray"));
    EXPECT_THAT(equipped, testing::Not(testing::Contains("ice_lance")));
    const auto& pool = *Hero().Get<LevelUpConfigurationComponent>().SelfAbilitiesPool;
    EXPECT_EQ(std::ranges::count(pool, Content::Load<AbilityData>("abilities/ice_lance/level1")), 0);
}

} // namespace
} // namespace dravelund

/*
 * Runs a game world with a hero, enemies and small abilities written as test content, and checks
 * what the abilities do to health, stats and inventory. Causes are set as components or published
 * as events, and the systems act on them as frames run, so a test steps frames or seconds between
 * a cause and its check. Abilities and artefacts are entities made from shared content assets, and
 * an upgrade puts a new entity in the place of the old one. A second fixture builds on the first
 * and adds the steps that start a dash.
 */
#include "core/ecs/clock/rate_component.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/abilities/dash/dash_ability_config.h"
#include "gameplay/abilities/evasion/evasion_effect.h"
#include "gameplay/abilities/passives/damage_logics.h"
#include "gameplay/abilities/rage/rage_components.h"
#include "gameplay/abilities/stroke/stroke_ability_logic.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/sheet_animator.h"
#include "meta/items/artefact_item.h"

#include <functional>

namespace dravelund {
namespace {

using testing::ElementsAre;

// Its abilities give a life each time they fire, which makes them easy to count.
class Abilities : public AbilityTest {
protected:
    // The entries are loaded as "test/slow" and so on; "like" copies an entry and the fields after
    // it override the copy. Upgrades lead from slow to quick to idle. The "~" ends a chain:
    // without it idle would inherit the upgrade to quick from slow, and charm2 would inherit an
    // upgrade to itself.
    Abilities() {
        WriteContent("test", R"(
count: {type: AdditionalLifeAbilityLogic}
slow: {type: AbilityData, cooldown: 4, logic: count, upgradeData: quick}
quick: {like: slow, cooldown: 2, upgradeData: idle}
idle: {like: slow, useCooldown: false, upgradeData: ~}
fixed: {like: slow, cooldownStatDependant: false}
leech: {type: AbilityData, logic: {type: AdditionalLifeAbilityLogic, hasVampirism: true, vampirismValue: 50}}
dart: {like: projectiles/_plain, sprite: art/shots/ice_lance, damage: 10}
charm:
  type: ArtefactData
  artefactId: charm
  artefactDescription: {}
  baseModifiers: [{type: ForceModifierData, value: 10}]
  addAbility: true
  ability: slow
  upgradeData: charm2
charm2: {like: charm, baseModifiers: [{type: ForceModifierData, value: 25}], upgradeData: ~}
stroke: {type: StrokeAbilityLogic, maxHealthDamage: 0.1}
dash: {type: DashAbilityConfig, dashForce: 10, onFinishAbility: count, chargesViewTemplate: presentation/views/charges}
blink: {like: dash, useTeleportEffect: true}
)");
    }

    // A hero starts with no extra lives, so the number of lives is the number of times the
    // counting abilities fired.
    int Fired() const { return Hero.Get<LivesComponent>().Lives; }
    std::vector<Entity>& Equipped() const { return Hero.Get<InventoryComponent>().Abilities; }
    // The time at which the running cooldown ends, on the world's clock and not as time left.
    static float DueAt(Entity ability) { return ability.Get<RateComponent>().NextInvokeTime; }
    // The index is taken before the upgrade, because afterwards another entity stands there.
    // Returns that new entity; the handle passed in should not be used as the equipped ability any
    // more.
    Entity Upgrade(Entity ability) const {
        const auto place = std::ranges::find(Equipped(), ability) - Equipped().begin();
        ability.Get<AbilityComponent>().AbilityDataRef->Upgrade(Hero, ability);
        return Equipped().at(place);
    }
    // Long enough for a trigger to show as a life.
    void Settle() { RunFrames(4); }
};

TEST_F(Abilities, ATriggerWaitsForANearEnemyAndDoesNotPileUp) {
    Equip("test/quick");
    // Just out of reach: the ability fires for an enemy at 10 but not at 10.1.
    const Entity enemy = NewEnemyAt({10.1f, 0});
    RunSeconds(1);
    EXPECT_EQ(Fired(), 0);

    enemy.Set(PositionComponent({10, 0}));
    // Getting a component that is not there adds it, which is how tags and events are set in these
    // tests.
    Hero.Get<AbilityUsageDisabledTag>();
    RunSeconds(6);
    EXPECT_EQ(Fired(), 0);

    // The trigger that waited, and the cooldown that ran out meanwhile.
    Hero.Del<AbilityUsageDisabledTag>();
    // Six seconds hold three cooldowns of 2 seconds, yet only two lives come: one trigger waits
    // and one cooldown stands finished, and no more are saved up.
    RunSeconds(1.5);
    EXPECT_EQ(Fired(), 2);
    // Now 2.5 seconds after the ability was allowed again, so one more cooldown of 2 seconds has
    // passed.
    RunSeconds(1);
    EXPECT_EQ(Fired(), 3);
}

TEST_F(Abilities, TargetsAreSortedUntilTheCrowdIsLargeAndAKeptListStaysAsItWas) {
    // Made from the farthest, at 4.9, to the nearest, at 0.1, so the order of creation cannot pass
    // for a sorted list.
    for (int i = 49; i > 0; --i)
        NewEnemyAt({static_cast<float>(i) / 10, 0});
    RunFrames();
    const Targets few = Hero.Get<AimDataComponent>().Targets;

    NewEnemyAt({0, 7});
    // The 51st enemy. The list holds 50, so this one is left out although it stands closest, and
    // the nearest target is still the one at 0.1.
    NewEnemyAt({0, 0.01f});
    RunFrames();
    const Targets many = Hero.Get<AimDataComponent>().Targets;

    // Checked after the larger list was built, to show that the kept list did not change with it.
    EXPECT_EQ(few.Count(), 49);
    EXPECT_TRUE(std::is_sorted(few.begin(), few.end()));
    EXPECT_EQ(std::tuple(few.Nearest().CompareTo(few.begin()[1]), few.begin()[1].CompareTo(few.Nearest()),
                         few.Nearest().CompareTo(few.Nearest())),
              std::tuple(-1, 1, 0));
    EXPECT_EQ(many.Count(), 50);
    EXPECT_THAT(many.Nearest().EntityPosition, IsAt(0.1f, 0));
}

// It shows only for a hero with the electric storm, and glides to rest just above the nearest enemy.
TEST_F(Abilities, TheAimMarkerFollowsTheNearestEnemyOfAStormBearer) {
    const Ref<Transform> marker = Scenes::FindFirst<SheetAnimator>()->GetTransform();
    const Entity enemy = NewEnemyAt({4, 2});
    RunFrames();
    // A scale of 0 hides the marker: there is an enemy, but the hero lacks the storm.
    EXPECT_EQ(marker->LocalScale(), Vec3(0));

    Hero.Get<HasElectricStormAbilityTag>();
    RunFrames();
    EXPECT_EQ(marker->LocalScale(), Vec3(1));
    // The resting place is half a unit above the enemy, at (4, 2.5), and the marker starts from
    // the origin.
    EXPECT_THAT(ToFloat2(marker->Position()), IsAt(0.4f, 0.25f)); // A tenth of the way while it is far.
    RunFrames(120);
    EXPECT_THAT(ToFloat2(marker->Position()), IsAt(4, 2.5f));

    // The hero keeps the storm tag, so it is the missing enemy that hides the marker here.
    enemy.Destroy();
    RunFrames();
    EXPECT_EQ(marker->LocalScale(), Vec3(0));
}

TEST_F(Abilities, TheCooldownStatMovesARunningCooldownOnlyWhenItChanges) {
    NewEnemyAt({1, 0});
    const Entity slow = Equip("test/slow"), fixed = Equip("test/fixed");
    Settle();
    const float due = DueAt(slow);

    // Halves the cooldown stat from 100 to 50, so the 4 seconds of slow become 2 and its due time
    // moves 2 seconds earlier.
    GenericStatModifier<CooldownComponent>(-50, StackingMethod::Additive).Apply(Hero);
    for (int frame = 0; frame < 30; ++frame) {
        // The event is raised in each of 30 frames while the stat stays the same; a shift made per
        // event would add up.
        Hero.Get<OnStatsChangeEvent>();
        RunFrames();
    }
    EXPECT_FLOAT_EQ(DueAt(slow), due - 2);
    EXPECT_FLOAT_EQ(DueAt(fixed), due);

    RunSeconds(2);
    Hero.Get<OnStatsChangeEvent>();
    RunFrames();
    // Slow fired again about 2 seconds before the old due time, and its next cooldown of 2 seconds
    // ends close to it. The slack covers the frame in which it fired.
    EXPECT_NEAR(DueAt(slow), due, 0.05);
    // Both abilities fired at the start and slow once more; fixed still waits out its full 4
    // seconds.
    EXPECT_EQ(Fired(), 3);
}

TEST_F(Abilities, AnUpgradeKeepsItsPlaceAndItsCycleAndMayLoseTheCooldown) {
    NewEnemyAt({1, 0});
    RunSeconds(1);
    const Entity slow = Equip("test/slow"), other = Equip("test/idle");
    Settle();
    const float due = DueAt(slow);

    const Entity quick = Upgrade(slow);
    EXPECT_THAT(Equipped(), ElementsAre(quick, other));
    // The cycle goes on from the last firing with 2 seconds in place of 4. A cooldown restarted at
    // the upgrade would end a few frames later.
    EXPECT_FLOAT_EQ(DueAt(quick), due - 2);
    Settle();
    EXPECT_TRUE(slow.IsDead());

    Upgrade(quick);
    RunSeconds(5);
    // The one life is from slow before its upgrades. Neither idle ability fires, though an enemy
    // stands near.
    EXPECT_EQ(Fired(), 1);
}

TEST_F(Abilities, AnArtefactCarriesItsStatsAndAnAbilityThatStartsAtItsOwner) {
    // Set before equipping, since the artefact takes its owner's position at that moment.
    Hero.Set(PositionComponent({5, 6}));
    const Entity charm = Equip("test/charm");
    const Entity carried = charm.Get<InventoryComponent>().Abilities.at(0);
    EXPECT_THAT(charm.Get<PositionComponent>().Position(), IsAt(5, 6));
    // The ability sits in the artefact's own inventory and not in the hero's.
    EXPECT_THAT(Equipped(), testing::IsEmpty());
    EXPECT_EQ(HeroStat<ForceComponent>(), 110);

    Content::Load<ArtefactData>("test/charm")->Upgrade(Hero, charm);
    RunFrames();
    // The 25 of the second level replaces the first 10: 100 + 25, not 100 + 10 + 25.
    EXPECT_EQ(HeroStat<ForceComponent>(), 125);
    EXPECT_TRUE(carried.IsDead());
}

// Every artefact of the game is a trade, its levels form one chain, and taking it off gives back what it changed.
TEST_F(Abilities, EveryArtefactTradesSomethingAndGivesItAllBackWhenTakenOff) {
    const auto heroStats = [this] {
        return std::array{HeroStat<ForceComponent>(),
                          HeroStat<CooldownComponent>(),
                          HeroStat<MaxHealthComponent>(),
                          HeroStat<SpeedComponent>(),
                          HeroStat<RegenerationComponent>(),
                          HeroStat<PickUpRangeComponent>(),
                          HeroStat<CriticalHitChanceComponent>(),
                          HeroStat<ColdDamageComponent>()};
    };
    // Taken once for the whole loop, so anything an artefact leaves behind also shows in the
    // checks after it.
    const auto before = heroStats();
    const auto& artefacts = Content::Load<ArtefactsSo>("artefacts/registry")->GetArtefacts();
    ASSERT_FALSE(artefacts.empty());
    for (const auto artefact : artefacts) {
        SCOPED_TRACE(artefact->Name());
        EXPECT_FALSE(artefact->GetPositiveBuffs().empty());
        EXPECT_FALSE(artefact->GetNegativeBuffs().empty());
        // The last level of a chain has no upgrade and skips these checks.
        if (const auto next = artefact->UpgradeData()) {
            EXPECT_EQ(next->Level(), artefact->Level() + 1);
            EXPECT_EQ(next->ArtefactId(), artefact->ArtefactId());
            EXPECT_TRUE(std::ranges::count(artefacts, next) == 1) << "every level is in the registry";
        }
        const Entity instance = artefact->Equip(Hero);
        artefact->Unequip(Hero, instance);
        RunFrames();
        // Adding and removing modifiers may leave small rounding errors, hence the tolerance.
        EXPECT_THAT(heroStats(), testing::Pointwise(testing::FloatNear(1e-4f), before));
    }
}

TEST_F(Abilities, TwoArtefactRewardsOfOneChestDoNotGrantTheSameThing) {
    WriteContent("one_artefact", "{type: LevelUpConfig, maxArtefactsCount: 1}");
    // The rewards are handed no hero below, so the hero is made known through the world provider.
    WorldProvider::GetInstance().Worlds().SetHero(Hero);
    Hero.Set(LevelUpConfigurationComponent{.ArtefactsPool = {Content::Load<ArtefactData>("test/charm")},
                                           .LevelUpConfig = Content::Load<LevelUpConfig>("one_artefact")});
    std::array<UpgradeArtefactOrGetNewInGameGameItemData, 3> rewards;
    // All three choose before any is taken, so each sees the same pool with one charm. What a
    // reward gives must therefore be settled again when it is taken: force goes to 110, then to
    // 125, then stays.
    for (auto& reward : rewards)
        reward.SelectArtefact();
    for (auto& reward : rewards)
        reward.GetItem();
    RunFrames();
    EXPECT_EQ(Hero.Get<InventoryComponent>().Artefacts.size(), 1u);
    EXPECT_EQ(HeroStat<ForceComponent>(), 125) << "the second upgrades it, and the third has nothing left to give";
    EXPECT_FALSE(rewards[0].CanGetGameItem());
}

TEST_F(Abilities, AnAbilityWithVampirismHealsItsOwner) {
    HealthOf(Hero) = 10;
    // The damage source is the ability, whose logic heals half of what it deals: 10 + 40 / 2 = 30.
    // The hero has no vampirism of its own here.
    AddDamageEvent(NewEnemyAt({20, 0}), {.DamageDealer = Hero, .DamageSource = Equip("test/leech"), .Damage = 40});
    Settle();
    EXPECT_EQ(HealthOf(Hero), 30);
}

// A hit is credited to its dealer once, when it lands, whichever way it came.
TEST_F(Abilities, AVampiricHeroHealsItsShareOfAShotOrABurnOnce) {
    Hero.Set(VampirismComponent(50));
    Hero.Set(CriticalHitChanceComponent(0));
    // The dealer is the hero in each case, but the damage arrives by a projectile, by an effect
    // over time, or directly as an event.
    const std::pair<const char*, std::function<void(Entity)>> cases[] = {
        {"a shot",
         [&](Entity enemy) {
             Content::Load<BaseProjectileData>("test/dart")
                 ->CreateProjectile(Hero, {}, enemy.Get<PositionComponent>().Position(), 1, 0);
         }},
        {"a burn",
         [&](Entity enemy) {
             BloodDotModifier{{{.Duration = 1.2f, .DamageValue = 8}}}.Apply(enemy, Hero, {}, Clock->TotalTime());
         }},
        {"a blow of its own",
         [&](Entity enemy) { AddDamageEvent(enemy, {.DamageDealer = Hero, .DamageSource = Hero, .Damage = 6}); }},
    };
    for (const auto& [name, strike] : cases) {
        // Low health leaves room to heal, so the maximum does not cut the amount short.
        HealthOf(Hero) = 10;
        const Entity enemy = NewEnemyAt({2, 0});
        strike(enemy);
        RunSeconds(2);
        // Read from what the enemy lost, so the healing is measured against damage that landed.
        // The direct blow of 6, for example, should heal 3.
        const float dealt = 100 - HealthOf(enemy);
        // With no damage at all, the check below would pass as 0 = 0.
        EXPECT_GT(dealt, 0) << name;
        EXPECT_FLOAT_EQ(HealthOf(Hero) - 10, dealt / 2) << name;
        // Removed with whatever effect it still carries, so nothing reaches into the next case.
        enemy.Destroy();
        RunFrames();
    }
}

TEST_F(Abilities, ReplacingAnAbilityInThePoolAlsoReplacesTheEquippedOne) {
    const AssetRef<AbilityData> from = Content::Load<AbilityData>("abilities/whetstone/level1");
    const AssetRef<AbilityData> to = Content::Load<AbilityData>("test/idle");
    from->Equip(Hero);
    // Adds the component with nothing put in its pool; the equipped ability is replaced all the
    // same.
    Hero.Get<LevelUpConfigurationComponent>();
    Globals<ReplaceAbilityInPoolEvent>::Publish(*Game, {from, to});
    RunFrames();

    ASSERT_EQ(Equipped().size(), 1u);
    EXPECT_EQ(Equipped()[0].Get<AbilityComponent>().AbilityDataRef, to);
    // The passive's bonus goes with it: the stat is back at its base of 100.
    EXPECT_EQ(HeroStat<ForceComponent>(), 100);
}

TEST_F(Abilities, ALevelOfAPassiveReplacesTheLevelBefore) {
    HealthOf(Hero) = 50;
    Upgrade(Equip("abilities/stubborn_heart/level1"));
    Upgrade(Equip("abilities/whetstone/level1"));
    RunFrames();
    // The larger maximum also brings health: it rises from 100 to 140, and health by the same 40,
    // from 50 to 90.
    EXPECT_FLOAT_EQ(HeroStat<MaxHealthComponent>(), 140);
    EXPECT_FLOAT_EQ(HealthOf(Hero), 90);
    // The second level gives 24 in place of the first level's 12; both together would make 136.
    EXPECT_FLOAT_EQ(HeroStat<ForceComponent>(), 124);

    // Runs the logic straight from the asset, with an empty entity in place of an equipped
    // ability. Health goes from 90 to the raised maximum.
    Content::Load<AbilityData>("abilities/mercy/level1")->AbilityComponent.AbilityLogic->Execute(Hero, {});
    RunFrames();
    EXPECT_FLOAT_EQ(HealthOf(Hero), 140);
}

TEST_F(Abilities, APassiveBuildsItsModifierAtItsFirstEquipAndUsesItForEveryInstance) {
    const auto data = Content::Load<AbilityData>("abilities/whetstone/level1");
    // The logic belongs to the loaded asset and is shared by the entities equipped from it, so its
    // state outlives a single equip.
    auto& logic = dynamic_cast<IncreasedDamageAbilityLogic&>(*data->AbilityComponent.AbilityLogic);
    EXPECT_FALSE(logic.IsInitialised());
    const Entity first = Equip("abilities/whetstone/level1");
    EXPECT_TRUE(logic.IsInitialised());
    const Entity second = Equip("abilities/whetstone/level1");
    EXPECT_FLOAT_EQ(HeroStat<ForceComponent>(), 124);
    // Each instance adds 12 through the same modifier, so taking one off must leave the other's 12
    // in place.
    data->Unequip(Hero, first);
    EXPECT_FLOAT_EQ(HeroStat<ForceComponent>(), 112);
    data->Unequip(Hero, second);
    EXPECT_FLOAT_EQ(HeroStat<ForceComponent>(), 100);
}

TEST_F(Abilities, RageGainsAChargeForEachFrameOfWoundsAndLosesThemOneByOne) {
    NewEnemyAt({1, 0});
    Equip("abilities/rage/level1");
    Settle();
    // Two wounds in one frame give one charge, worth 10 force. The repeated 130 shows that a
    // fourth charge is not added.
    for (const float force : {110.f, 120.f, 130.f, 130.f}) {
        AddDamageEvent(Hero, {.Damage = 1});
        AddDamageEvent(Hero, {.Damage = 1});
        RunFrames();
        EXPECT_NEAR(HeroStat<ForceComponent>(), force, 1e-3);
    }
    // Each wait of 4.1 seconds is just long enough for one charge to go, so force falls by 10 at a
    // time.
    for (const float force : {120.f, 110.f, 100.f}) {
        RunSeconds(4.1);
        EXPECT_NEAR(HeroStat<ForceComponent>(), force, 1e-3);
    }
    // Speed and the cooldown stat must be back at their base values too, once the last charge is
    // gone.
    EXPECT_NEAR(HeroStat<SpeedComponent>(), 2, 1e-3);
    EXPECT_NEAR(HeroStat<CooldownComponent>(), 100, 1e-3);
}

TEST_F(Abilities, AStrokeComesAfterEachInterval) {
    AddStrokes(Hero, 2, 3, Content::Load<StrokeAbilityLogic>("test/stroke"));
    RunSeconds(1.9);
    EXPECT_EQ(HealthOf(Hero), 100);
    RunSeconds(2);
    // At 3.9 seconds in all, one stroke has landed and taken a tenth of the maximum health: 100 -
    // 0.1 * 100 = 90.
    EXPECT_EQ(HealthOf(Hero), 90);
}

TEST_F(Abilities, EvasionShrinksAHurtHeroAndTellsTheHunters) {
    Hero.Set(Content::Load<EvasionEffectComponentData>("abilities/evasion")->Component()).DefaultRadius = 0.5f;
    // A reference and not a copy, so the checks below read what the hunter's component holds after
    // each run.
    const auto& hunter = NewEnemyAt({1, 0}).Set(AiTargetComponent{.Target = Hero});
    // Below 30 health the hero shrinks and gains a tenth in speed; at exactly 30 both go back. The
    // hunter keeps the squared radius, 0.09 and then 0.25, which must follow each change.
    for (const auto [health, radius, speed] : {std::array{29.f, 0.3f, 2.2f}, {30.f, 0.5f, 2.f}}) {
        HealthOf(Hero) = health;
        RunFrames(2);
        EXPECT_FLOAT_EQ(Hero.Get<ColliderComponent>().Radius, radius);
        EXPECT_FLOAT_EQ(hunter.TargetColliderRadiusSqr, radius * radius);
        EXPECT_FLOAT_EQ(HeroStat<SpeedComponent>(), speed);
    }
}

class Dash : public Abilities {
protected:
    // Gives the hero the components a dash needs, sets the dash up from the named config and asks
    // for one to the right. The event is delayed, so two frames run before a test looks at the
    // result.
    void PerformDash(const std::string& config) {
        Hero.Get<AppliedForceComponent>();
        Hero.Get<FrictionComponent>().SetValue(0.9f);
        Content::Load<DashAbilityConfig>(config)->SetupDashAbility(Hero, 1);
        Globals<PerformDashEvent>::PublishDelayed(Hero, {{1, 0}});
        RunFrames(2);
    }
};

TEST_F(Dash, PushesProtectsAndFinishesAndItsChargeComesBack) {
    PerformDash("test/dash");
    EXPECT_FALSE(HasDashCharge(Hero));
    EXPECT_NEAR(Hero.Get<InvincibilityEffectComponent>().LeftDuration, 0.75, 0.02);

    // The dash ends between 0.4 and 0.9 seconds, when its finishing ability gives a life. The
    // charge is still missing at 0.9 and back by 1.1.
    RunSeconds(0.4);
    EXPECT_EQ(Fired(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(Fired(), 1);
    EXPECT_NEAR(Hero.Get<PositionComponent>().Position().x, 2.8, 0.3);
    EXPECT_FALSE(HasDashCharge(Hero));
    RunSeconds(0.2);
    EXPECT_TRUE(HasDashCharge(Hero));
}

TEST_F(Dash, ATeleportHidesTheHeroAndEndsAtTheDefaultScale) {
    auto& scale = Hero.Get<ScaleComponent>();
    scale.DefaultScale = 1;
    // Differs from the default on purpose of the last check: the hero must end at 1 and not at the
    // 2 it had before the teleport.
    scale.SetScale(2);
    PerformDash("test/blink");
    RunSeconds(0.3);
    // Hidden by a scale of 0 in the middle of the teleport.
    EXPECT_EQ(scale.Scale(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(scale.Scale(), 1);
}

TEST_F(Dash, TheHeroMayDieInIt) {
    PerformDash("test/blink");
    Hero.Destroy();
    // Runs past the time at which the dash would have ended, so the steps that finish it also meet
    // a hero that is gone.
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace dravelund

/*
 * Checks passive and timed abilities by what they leave on their owner and in the world: blasts
 * after a kill, changed stats and recharge times, zones and a vortex. Abilities are equipped on
 * the hero, or their logic is executed directly, and frames are run where an effect needs them.
 * Kills are played by publishing the explosion events, without an enemy dying. Recharge times are
 * compared on the game's total time, the clock that the rate components use.
 */
#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/abilities/explosion_events.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

class KillExplosionsAndBuffs : public AbilityTest {
protected:
    // A "$" key takes its value from the params, and an entry made with "like" can override it by
    // name. So fiery_never differs from fiery in its chance alone, and pulling_reach from reach in
    // its pull.
    KillExplosionsAndBuffs() {
        WriteContent("test", R"(
_explosion: {type: AbilityData, abilityType: Passive, cooldown: 60}
fiery: {like: _explosion, logic: {type: FieryExplosionAbilityLogic, explosionChance: $chance,
                                  fieryExplosionProjectileData: projectiles/zones/fiery_explosion}, params: {chance: 1}}
fiery_never: {like: fiery, chance: 0}
frosty: {like: _explosion, logic: {type: FrostyExplosionAbilityLogic, explosionChance: 1,
                                   frostyExplosionProjectileData: projectiles/zones/frosty_explosion,
                                   freezeEffectComponent: {duration: 2, power: 0.5}}}
reaper: {type: AbilityData, cooldown: 30, logic: {type: DeathExperienceAbilityLogic, minEnemiesCount: 3,
                                                 deathLabelTemplate: ui/run/death_label}}
bullet: {type: AbilityData, abilityType: Passive, cooldown: 60, logic: {type: FasterThanBulletAbilityLogic}}
reach: {type: AbilityData, cooldown: 5, logic: {type: TelekinesisAbilityLogic, pickUpRangeIncrease: 50,
                                                pullAllExperienceOnExecute: $pull}, params: {pull: false}}
pulling_reach: {like: reach, pull: true}
zone: {like: abilities/whirling_axe/axe, duration: 60}
feast: {type: DamageZoneAbilityLogic, zoneLifetime: 2, freezeZoneProjectile: zone, hasVampirism: true,
        vampirismValue: 10}
rime: {type: FreezeZoneAbilityLogic, zoneLifetime: 2, freezeZoneProjectile: zone,
       freezeEffectComponent: {duration: 1, power: 0.7}}
undertow: {type: AbilityData, cooldown: 60, logic: {type: InPlaceVortexAbilityLogic, duration: 2, damageTickRate: 0.5,
                                                    pullForce: -3, size: 2, vortexProjectile: abilities/undertow/vortex}}
)");
    }

    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    // Reports a kill by the hero to both explosion abilities, whichever is equipped, so the number
    // of blasts tells which of them answered. The events are published delayed, and the two frames
    // let them arrive and the blasts appear.
    void Kill(Vec2 where) {
        Globals<FieryExplosionEvent>::PublishDelayed(Hero, {where});
        Globals<FrostyExplosionEvent>::PublishDelayed(Hero, {where});
        RunFrames(2);
    }
    static float Now() { return TimeTracker::Instance()->TotalTime(); }
};

TEST_F(KillExplosionsAndBuffs, AKillBurstsWhereTheEnemyFellWhileTheAbilityIsEquippedAndItsChanceHolds) {
    const Entity fiery = Equip("test/fiery");
    Equip("test/frosty");
    Kill({3, 2});
    ASSERT_EQ(Shots().size(), 2u);
    for (Entity blast : Shots())
        EXPECT_EQ(blast.Get<PositionComponent>().Position(), Vec2(3, 2));

    Content::Load<AbilityData>("test/fiery")->Unequip(Hero, fiery);
    EXPECT_FALSE(Hero.Has<FieryExplosionComponent>());
    // The frosty ability is still equipped and answers alone: the two earlier blasts plus one make
    // 3.
    Kill({-3, 2});
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(KillExplosionsAndBuffs, AChanceOfNothingNeverBurstsAndAKillOfAnotherOwnerIsNotCounted) {
    Equip("test/fiery_never");
    Kill({3, 2});
    EXPECT_TRUE(Shots().empty());
    const Entity clone = NewEnemyAt({});
    // The clone's ability would burst with certainty, but Kill() names the hero as the killer. The
    // hero's own chance is 0, so any blast here would come from the wrong owner.
    Content::Load<AbilityData>("test/fiery")->Equip(clone);
    Kill({3, 2});
    EXPECT_TRUE(clone.Has<FieryExplosionComponent>());
    EXPECT_TRUE(Shots().empty());
}

TEST_F(KillExplosionsAndBuffs, DeathExperienceWantsMoreThanItsCrowdAndPutsOffItsKind) {
    const auto& logic = *Content::Load<AbilityData>("test/reaper")->AbilityComponent.AbilityLogic;
    // Empty entries will do, as the number of targets is what decides. With minEnemiesCount at 3,
    // three are too few and four are enough.
    const Targets three{{}, {}, {}}, four{{}, {}, {}, {}};
    EXPECT_FALSE(logic.CanExecute(Hero, three));
    EXPECT_TRUE(logic.CanExecute(Hero, four));

    const Entity near = NewEnemyAt({1, 0});
    RunSeconds(2);
    const Entity first = Equip("test/reaper"), second = Equip("test/reaper");
    // Far beyond the cooldown of 30, so that a time near Now() + 30 afterwards shows that the
    // other copy was set anew and not just left alone.
    second.Get<RateComponent>().NextInvokeTime = Now() + 100;
    Hero.Get<InventoryComponent>().Abilities = {first, second};
    first.Get<AbilityComponent>().AbilityLogic->Execute(Hero, four);
    EXPECT_NEAR(second.Get<RateComponent>().NextInvokeTime, Now() + 30, 0.1);
    EXPECT_NEAR(first.Get<RateComponent>().NextInvokeTime, Now() + 30, 0.1);
    // The deaths come with a delay: the enemy still lives after 0.1 seconds and must be finished
    // by 0.5.
    RunSeconds(0.1);
    EXPECT_TRUE(near.IsAlive());
    RunSeconds(0.4);
    // The enemy may be removed already or just be out of health. Asking IsDead first keeps
    // HealthOf from a dead entity.
    EXPECT_TRUE(near.IsDead() || HealthOf(near) <= 0);
}

TEST_F(KillExplosionsAndBuffs, APutOffDeathExperienceIsAFullBasePeriodThatTheCooldownStatThenScales) {
    Hero.Set(CooldownComponent(50));
    const Entity reaper = Equip("test/reaper");
    // As the cooldown left it when it last triggered.
    reaper.Get<AbilityComponent>().ArmedMultiplier = 0.5f;
    // Runs without targets, since the crowd is checked by CanExecute and not here.
    reaper.Get<AbilityComponent>().AbilityLogic->Execute(Hero, {});
    const float putOff = Now();
    EXPECT_NEAR(reaper.Get<RateComponent>().NextInvokeTime, putOff + 30, 0.01);

    // Asks for the running cooldown to be fitted to the stats: 30 x 0.5 = 15. That works if
    // putting off also reset ArmedMultiplier to a full period. Had it stayed at 0.5, the old and
    // new multipliers would be equal and the 30 seconds would remain.
    Hero.Get<OnStatsChangeEvent>();
    RunFrames();
    EXPECT_NEAR(reaper.Get<RateComponent>().NextInvokeTime, putOff + 15, 0.01);
}

TEST_F(KillExplosionsAndBuffs, FasterThanBulletStretchesTheDashRechargeFromItsStart) {
    const Entity tracker = NewEnemyAt({});
    tracker.Set(CooldownComponent(100));
    // The recharge began at 10 - 4 = 6. With the cooldown stat at 75 it takes 4 x 0.75 = 3
    // seconds, so the refill moves to 6 + 3 = 9.
    tracker.Set(RateComponent{.Rate = 4, .NextInvokeTime = 10});
    Hero.Set(DashAbilityComponent{.DashChargesTracker = tracker});
    const Entity bullet = Equip("test/bullet");
    EXPECT_EQ(tracker.Get<CooldownComponent>().GetClampedValue(), 75);
    EXPECT_EQ(tracker.Get<RateComponent>().NextInvokeTime, 9);
    // Going back reckons the start as 9 - 4 = 5, and the full 4 seconds from there end at 9 again,
    // not at the 10 it began with.
    Content::Load<AbilityData>("test/bullet")->Unequip(Hero, bullet);
    EXPECT_EQ(tracker.Get<CooldownComponent>().GetClampedValue(), 100);
    // The start is taken as a full rate before the next refill, though the refill was shortened.
    EXPECT_EQ(tracker.Get<RateComponent>().NextInvokeTime, 9);

    // An owner without a dash has no tracker to change, and equipping must cope with that.
    const Entity dashless = NewEnemyAt({});
    Content::Load<AbilityData>("test/bullet")->Equip(dashless);
    EXPECT_TRUE(dashless.Get<DashAbilityComponent>().DashChargesTracker.IsDead());
}

TEST_F(KillExplosionsAndBuffs, TelekinesisWidensThePickUpWhileEquippedAndPullsOnlyWhenAsked) {
    Hero.Set(PickUpRangeComponent(2));
    const Entity reach = Equip("test/reach");
    // An increase of 50 is a percentage: 2 x 1.5 = 3.
    EXPECT_EQ(HeroStat<PickUpRangeComponent>(), 3);
    RunFrames(2);
    EXPECT_FALSE(Hero.Has<PullAllDropsEvent>());
    Content::Load<AbilityData>("test/reach")->Unequip(Hero, reach);
    EXPECT_EQ(HeroStat<PickUpRangeComponent>(), 2);

    // Executes the logic straight from the content, without equipping it, so the event on the hero
    // comes from this call.
    Content::Load<AbilityData>("test/pulling_reach")->AbilityComponent.AbilityLogic->Execute(Hero, {});
    EXPECT_TRUE(Hero.Has<PullAllDropsEvent>());
}

TEST_F(KillExplosionsAndBuffs, ADamageZoneRidesOnItsOwnerAndLendsVampirismThroughAPause) {
    Hero.Set(VampirismComponent(0));
    // Two zones at once each lend their 10, so the loans add up to 20 and both have to be taken
    // back.
    Content::Load<BaseAbilityLogic>("test/feast")->Execute(Hero, {});
    Content::Load<BaseAbilityLogic>("test/feast")->Execute(Hero, {});
    RunFrames(1);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_EQ(HeroStat<VampirismComponent>(), 20);
    // The loan must end after its 2 seconds even while the game is paused, or the hero would keep
    // the vampirism.
    Clock->PauseGame();
    RunSeconds(2.2);
    EXPECT_EQ(HeroStat<VampirismComponent>(), 0);
    Clock->UnpauseGame();

    Content::Load<BaseAbilityLogic>("test/rime")->Execute(Hero, {});
    RunFrames(1);
    const Entity rime = Shots().back();
    EXPECT_EQ(rime.Get<ProjectileFreezeOnHitComponent>().FreezeModifier.Effect.Power, 0.7f);
    // The zone projectile's own duration is 60, so a lifetime near 2 shows that zoneLifetime
    // replaced it.
    EXPECT_NEAR(rime.Get<LifetimeComponent>().Lifetime, 2, 0.1);
}

// Left behind where its owner stood: it pulls with its full force from half its duration on, grinds in ticks, counts
// as the ability's shot, and its controller ends it.
TEST_F(KillExplosionsAndBuffs, AnInPlaceVortexStaysBehindPullsGrindsAndEnds) {
    const Entity ability = Content::Load<AbilityData>("test/undertow")->CreateEntity(); // Not fired by the hero.
    // Taken from the ability's entity and not from the content, since the shot has to name that
    // entity as its source.
    BaseAbilityLogic& logic = *ability.Get<AbilityComponent>().AbilityLogic;
    // Without an owner there is no place to put a vortex, and the call must do nothing.
    logic.Execute({}, {});
    RunFrames(1);
    EXPECT_TRUE(Shots().empty());

    const Entity enemy = NewEnemyAt({1, 0});
    const float health = HealthOf(enemy);
    logic.Execute(Hero, {});
    // Moves the hero away right after the call, so that a vortex riding on its owner would be
    // found at (0, 8) and not at the origin.
    Hero.Get<PositionComponent>().SetPosition({0, 8});
    RunFrames(1);
    ASSERT_EQ(Shots().size(), 1u);
    const Entity vortex = Shots()[0];
    EXPECT_EQ(vortex.Get<ProjectileAbilitySourceComponent>().AbilitySource, ability);
    // Past half of the duration of 2, when the pull has grown to its full -3, and long enough for
    // damage ticks 0.5 seconds apart.
    RunSeconds(1.2);
    EXPECT_THAT(vortex.Get<PositionComponent>().Position(), IsAt(0, 0));
    // If no zone is found the value stays NAN, which is near nothing, so the check fails and does
    // not pass on a leftover number.
    float pull = NAN;
    for (const Entity zone : Filter<GZoneComponent>(*Game).Entities())
        pull = zone.Get<GZoneComponent>().Force;
    EXPECT_NEAR(pull, -3, 0.01);
    EXPECT_LT(HealthOf(enemy), health);
    RunSeconds(1);
    EXPECT_TRUE(vortex.IsDead());
}

} // namespace
} // namespace dravelund

/*
 * Runs the combat modules together and checks what damage, healing, effects, shields, experience
 * and lives add up to. Tests set components on the actors, queue damage with AddDamageEvent or
 * publish a global event, then run frames and read the outcome. Many expected numbers depend on
 * several modules at once, so a change in one can fail a test about another. The hero's final
 * death has a fixture of its own, with a prompt that the test answers.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/achievement_events.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/experience/experience_module.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stats_module.h"
#include "kit/color/color_components.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class Combat : public EcsTest {
protected:
    Combat() {
        StartModules(HeroExperienceModuleInjector(), EffectsModuleInjector(), DamageModuleInjector(),
                     StatsModuleInjector(), HealthModuleInjector());
        Hero.Get<PlayerTag>();
        WorldProvider::GetInstance().Worlds().SetHero(Hero);
    }

    Entity NewActor(TeamEnum team) {
        const Entity actor = NewEntityAt({});
        actor.Set(TeamComponent{team});
        actor.Set(CharacterIdComponent{EnumName(team)});
        actor.Set(MaxHealthComponent(100));
        actor.Set(HealthComponent{100});
        actor.Set(SpeedComponent(2));
        if (team == TeamEnum::Enemy) actor.Get<EnemyTag>();
        return actor;
    }

    static float& HealthOf(Entity actor) { return actor.Get<HealthComponent>().CurrentHealth; }
    static float SpeedOf(Entity actor) { return actor.Get<SpeedComponent>().GetClampedValue(); }

    // Members are initialised before the constructor body, so both actors exist when the modules
    // start, and NewActor can rely only on what EcsTest has set up.
    const Entity Hero = NewActor(TeamEnum::Ally);
    const Entity Enemy = NewActor(TeamEnum::Enemy);
};

// The old value of 100 plays no part: the result is the given time plus an interval of 1, so 5
// gives 6 and 7.5 gives 8.5.
TEST(DotEffects, TheNextTickFallsOneIntervalAfterTheGivenTime) {
    FireDotEffectComponent fire{{.NextDamageTime = 100}};
    BloodDotEffectComponent blood{{.NextDamageTime = 100}};
    FireDotEffectComponentExtension::CalculateNextDamageTick(fire, 5);
    BloodDotEffectComponentExtension::CalculateNextDamageTick(blood, 7.5f);
    EXPECT_EQ(fire.NextDamageTime, 6);
    EXPECT_EQ(blood.NextDamageTime, 8.5f);
}

// The hits add up to 80, but only 60 health was left. Vampirism of 50 percent returns 30 of that,
// taking the hero from 10 to 40; counting the full 80 would give 50.
TEST_F(Combat, AKillIsReportedAndFeedsVampirismOnlyWithTheHealthThatWasLeft) {
    Hero.Set(VampirismComponent(50));
    HealthOf(Hero) = 10;
    HealthOf(Enemy) = 60;
    AddDamageEvent(Enemy, {.DamageDealer = Hero, .Damage = 30});
    AddDamageEvent(Enemy, {.DamageDealer = Hero, .Damage = 50});
    RunFrames(4);

    EXPECT_TRUE(Enemy.IsDead());
    EXPECT_EQ(HealthOf(Hero), 40);
    EXPECT_EQ(Filter<KillEnemyAchievementEvent>(*Scenario).Count(), 1);
}

// The boss takes the fatal hit as its plain damage of 1, hence 99, and the kill event leaves that
// untouched. Both tags are set, so the test doesn't tell which one protects from what.
TEST_F(Combat, BossesSurviveFatalHitsAndTheKillingOfAll) {
    const Entity boss = NewActor(TeamEnum::Enemy);
    boss.Get<BossTag>();
    boss.Get<IgnoreKillChanceTag>();
    for (const Entity target : {Enemy, boss})
        AddDamageEvent(target, {.Damage = 1, .IsFatal = true});
    RunFrames();
    EXPECT_TRUE(Enemy.IsDead());

    const Entity other = NewActor(TeamEnum::Enemy);
    Globals<KillAllEnemiesOnScreenEvent>::Publish(*Game);
    RunFrames();
    EXPECT_TRUE(other.IsDead());
    EXPECT_EQ(HealthOf(boss), 99);
}

// The target has a maximum but no current health. Get would add the missing component, so code
// that handles the hit has to check for it first.
TEST_F(Combat, AFatalHitGivesNoHealthToATargetWithout) {
    const Entity target = NewEntityAt({});
    target.Set(MaxHealthComponent(100));
    AddDamageEvent(target, {.Damage = 5, .IsFatal = true});
    RunFrames(2);
    ASSERT_TRUE(target.IsAlive());
    EXPECT_FALSE(target.Has<HealthComponent>());
}

TEST_F(Combat, AHitLandsAsItsSettersLeftIt) {
    DamageContainer hit{.DamageDealer = Hero, .Damage = 5};
    hit.SetDamage(20);
    hit.SetIsCritical(true);
    AddDamageEvent(Enemy, hit);
    EXPECT_TRUE(Enemy.Get<TakeDamageEvent>().DamageContainers.back().IsCritical);

    // The event on Enemy holds its own copy: making the hit fatal afterwards must not kill Enemy,
    // which ends at 80. The critical flag by itself adds no damage either.
    const Entity other = NewActor(TeamEnum::Enemy);
    hit.SetIsFatal(true);
    AddDamageEvent(other, hit);
    RunFrames();
    EXPECT_EQ(HealthOf(Enemy), 80);
    EXPECT_TRUE(other.IsDead());
}

// One life plus the one gained makes 2, and the death takes 1 of them. The later hit of 30 does
// nothing, because coming back also protects the hero.
TEST_F(Combat, AnExtraLifeRestoresAndProtectsAndKeepsALifeGainedInThatFrame) {
    Hero.Set(LivesComponent{1});
    Globals<ModifyLivesEvent>::Publish(Hero, {1});
    AddDamageEvent(Hero, {.Damage = 100});
    RunFrames();
    AddDamageEvent(Hero, {.Damage = 30});
    RunFrames();
    EXPECT_EQ(HealthOf(Hero), 100);
    EXPECT_EQ(Hero.Get<LivesComponent>().Lives, 1);
}

// Two ticks fall within 2.5 seconds. The modifier of 0.5 raises the hero's 4 to 6, so 50 becomes
// 62, while the enemy loses 3 twice.
TEST_F(Combat, RegenerationHealsOrHurtsEachSecond) {
    HealthOf(Hero) = 50;
    Hero.Set(RegenerationComponent(4));
    Hero.Set(HealModifierComponent(0.5f));
    Enemy.Set(RegenerationComponent(-3));
    RunSeconds(2.5);
    EXPECT_EQ(HealthOf(Hero), 62);
    EXPECT_EQ(HealthOf(Enemy), 94);
}

// Equal power is not stronger, so the second freeze is dropped along with its 9 seconds, and the
// speed is back at 2 after 1.1 seconds.
TEST_F(Combat, OnlyAStrongerFreezeReplacesAnother) {
    FreezeModifier{{.Duration = 1, .Power = 0.5f}}.Apply(Enemy);
    RunSeconds(0.5);
    FreezeModifier{{.Duration = 9, .Power = 0.5f}}.Apply(Enemy);
    EXPECT_EQ(SpeedOf(Enemy), 1);
    RunSeconds(0.6);
    EXPECT_EQ(SpeedOf(Enemy), 2);
    EXPECT_FALSE(Enemy.Has<FreezeEffectComponent>());
}

// Effects with a duration of 0 run out just as their replacements arrive. If removing the old one
// also took the new one, the hero would be unprotected and the enemy moving at 0.5 seconds.
TEST_F(Combat, AnEffectRenewedInTheLastFrameOfTheOldOneRunsItsCourse) {
    FreezeModifier{{.Duration = 0, .Power = 0.5f}}.Apply(Enemy);
    MakeInvincible(Hero, 0);
    Globals<FreezeAllActorsOfOtherTeamsEvent>::Publish(*Game, {1, TeamEnum::Ally});
    Globals<ApplyInvincibilityEffectEvent>::Publish(Hero, {1});
    RunSeconds(0.5);
    EXPECT_TRUE(Hero.Has<InvincibilityEffectComponent>());
    EXPECT_EQ(SpeedOf(Enemy), 0);
    EXPECT_EQ(SpeedOf(Hero), 2);
    RunSeconds(0.6);
    EXPECT_EQ(SpeedOf(Enemy), 2);
}

// Each burn tick is 4 times 2.5 times 1.5, the factors that come from the hero's force and certain
// critical hit, so two ticks deal 30. The bleeding has no dealer and adds a plain 7, leaving 63.
TEST_F(Combat, ABurnOfThreeSecondsTicksTwiceAndAWeakerOneChangesNothing) {
    Hero.Set(ForceComponent(150));
    Hero.Set(CriticalHitChanceComponent(100));
    FireDotModifier{{{.Duration = 3, .DamageValue = 4}}}.Apply(Enemy, Hero, {}, Clock->TotalTime());
    FireDotModifier{{{.Duration = 9, .DamageValue = 1}}}.Apply(Enemy, Hero, {}, Clock->TotalTime());
    BloodDotModifier{{{.Duration = 2, .DamageValue = 7}}}.Apply(Enemy, {}, {}, Clock->TotalTime());
    RunSeconds(6);
    EXPECT_EQ(HealthOf(Enemy), 100 - 2 * (4 * 2.5f * 1.5f) - 7);
}

// The ticks fall just after seconds 1 and 2; a third would come just after second 3, when the burn
// is over. So 8 of the 12 are dealt and 92 health is left.
TEST_F(Combat, AWholeBurnFallsOneTickShortOfItsTotalAsEachTickComesASecondAfterTheFrameBefore) {
    const FireDotEffectComponent burn{{.Duration = 3, .DamageValue = 4}};
    EXPECT_EQ(burn.TotalDotDamage(), 12);
    FireDotModifier{burn}.Apply(Enemy, {}, {}, Clock->TotalTime()); // Without a dealer, never a crit.
    RunSeconds(4);
    EXPECT_FALSE(Enemy.Has<FireDotEffectComponent>());
    EXPECT_EQ(HealthOf(Enemy), 100 - (burn.TotalDotDamage() - burn.DamageValue));
}

TEST_F(Combat, ExperienceCarriesOverSeveralLevels) {
    Hero.Set(ExperienceGainComponent(200));
    const auto& experience = Hero.Set(ExperienceComponent{80, 9});
    Globals<AddExperienceEvent>::Publish(Hero, {100});
    RunFrames();
    EXPECT_EQ(experience.CurrentLevel, 11);
    EXPECT_EQ(experience.CurrentExperience, 5);
    EXPECT_EQ(ExperienceForNextLevel(100), 1018880);

    // No result is checked for an infinite amount; the test passes if the level-up work comes to
    // an end and RunFrames returns.
    Globals<AddExperienceEvent>::Publish(Hero, {INFINITY});
    RunFrames();
}

TEST_F(Combat, AShieldChargeTakesAllTheHitsOfAFrameAndTheBrokenShieldGoes) {
    const Entity shield = NewEntityAt({});
    shield.Set(ChildComponent{Hero, {}});
    shield.Set(ShieldChargesComponent{2});
    int lost = 0, broken = 0;
    shield.Set(OnShieldChargeLostCallback{[&] { ++lost; }});
    shield.Set(OnShieldBrokenCallback{[&] { ++broken; }});
    Hero.Set(HasShieldComponent{shield});

    // Five hits in one frame cost a single charge, and the hit that takes the last charge is still
    // absorbed in full.
    for (int hit = 0; hit < 5; ++hit)
        AddDamageEvent(Hero, {.DamageDealer = Enemy, .Damage = 10});
    RunFrames(2);
    EXPECT_EQ(HealthOf(Hero), 100);
    EXPECT_EQ(shield.Get<ShieldChargesComponent>().ChargesLeft, 1);

    AddDamageEvent(Hero, {.DamageDealer = Enemy, .Damage = 10});
    RunFrames(2);
    EXPECT_EQ(HealthOf(Hero), 100);
    EXPECT_TRUE(shield.IsDead());
    EXPECT_FALSE(Hero.Has<HasShieldComponent>());
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(broken, 1);

    AddDamageEvent(Hero, {.DamageDealer = Enemy, .Damage = 10});
    RunFrames(2);
    EXPECT_EQ(HealthOf(Hero), 90);
}

TEST_F(Combat, AHeatShieldAbsorbsItsChargesOfDamagedFramesFlashingEachTime) {
    Enemy.Set(HeatShieldComponent{3});
    for (int frame = 0; frame < 3; ++frame) {
        AddDamageEvent(Enemy, {.DamageDealer = Hero, .Damage = 10});
        RunFrames(2);
        EXPECT_EQ(HealthOf(Enemy), 100);
        EXPECT_EQ(Enemy.Get<LerpColorComponent>().StartPower, 10);
        // Taken away so that the next round can pass only with a new flash.
        Enemy.Del<LerpColorComponent>();
    }
    EXPECT_FALSE(Enemy.Has<HeatShieldComponent>());
    AddDamageEvent(Enemy, {.DamageDealer = Hero, .Damage = 10});
    RunFrames(2);
    EXPECT_EQ(HealthOf(Enemy), 90);
}

// The hit without a dealer still hurts, so three times 5 leaves 85; there is just nobody to freeze
// for it.
TEST_F(Combat, TheIceHeartFreezesWhoeverHurtsTheHeroButBossesAndNobody) {
    Hero.Set(IceHeartEffectComponent{{{.Duration = 2, .Power = 1}}});
    const Entity boss = NewActor(TeamEnum::Enemy);
    boss.Get<BossTag>();
    AddDamageEvent(Hero, {.DamageDealer = Enemy, .Damage = 5});
    AddDamageEvent(Hero, {.DamageDealer = boss, .Damage = 5});
    AddDamageEvent(Hero, {.Damage = 5});
    RunFrames(2);
    EXPECT_TRUE(Enemy.Has<FreezeEffectComponent>());
    EXPECT_FALSE(boss.Has<FreezeEffectComponent>());
    EXPECT_EQ(HealthOf(Hero), 85);
}

// Shows nothing, so a test gives the player's answer itself by raising TryAgainEvent.
class SilentPrompt : public RunEndPrompt {
public:
    void ShowDeathEffect(Entity) const override {}
    void ShowDeathEffectToCredits(const LocalizationKey&) const override {}
    void ShowWinEffect() const override {}
    void ShowWinEffectAndLoadNextStage() const override {}
};

class HeroDeath : public EcsTest {
protected:
    HeroDeath() {
        StartModules(DamageModuleInjector(), HealthModuleInjector(&Prompt, [this] { ++Restarts; }));
        Hero.Get<PlayerTag>();
        Hero.Set(MaxHealthComponent(10));
        Hero.Set(HealthComponent{10});
        WorldProvider::GetInstance().Worlds().SetHero(Hero);
    }

    // The hero has no LivesComponent, so 10 damage ends the run, which shows as a paused clock.
    // The return type must stay void for ASSERT_TRUE to compile.
    void Die() {
        AddDamageEvent(Hero, {.Damage = 10});
        RunFrames(2);
        ASSERT_TRUE(Clock->IsPaused());
    }

    SilentPrompt Prompt;
    int Restarts = 0;
    const Entity Hero = NewEntityAt({});
};

// No frame runs between raising the event and the checks, so the restart has to happen inside the
// handler; a second answer must change nothing.
TEST_F(HeroDeath, TryingAgainIsReportedAtOnceAndOnlyForTheAnswerThatCounts) {
    Die();
    Prompt.TryAgainEvent.Raise();
    EXPECT_EQ(Restarts, 1);
    EXPECT_FALSE(Clock->IsPaused());
    Prompt.TryAgainEvent.Raise();
    EXPECT_EQ(Restarts, 1);
}

} // namespace
} // namespace dravelund

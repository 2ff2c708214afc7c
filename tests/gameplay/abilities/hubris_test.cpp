/*
 * Checks abilities that freeze, strike, bomb, shield and hide, by running their logic for the hero
 * and watching the enemies, the shield entity or the projectiles over game time. Content written
 * by the fixture gives short, round durations, and the waits are chosen to fall just before or
 * after them. Bosses stand beside common enemies where an ability must spare them. The sound test
 * runs on a derived fixture, because the mixer has to exist before the worlds start.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/shields/dark_matrix_ability_logic.h"
#include "gameplay/abilities/weapons/void_weapon_logics.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {
namespace {

class HubrisAbilities : public AbilityTest {
protected:
    // The callback is handed on to AbilityTest for work that must come before the worlds start.
    // The content is written after that, so the callback cannot load the "test" entries.
    explicit HubrisAbilities(const std::function<void()>& beforeStart = {}) : AbilityTest(beforeStart) {
        WriteContent("test", R"(
time_stop: {type: StopTimeWeaponLogic, duration: 3}
strikes: {type: SunstrikeWeaponLogic, projectile: abilities/sunstrike/strike, projectileCount: 5, delayBetweenShots: 0.1}
strike: {like: strikes, projectileCount: 1}
bombs: {type: VoidZoneWeaponLogic, projectile: abilities/void_zone/bomb, projectileCount: 3, delayBetweenShots: 0.1}
matrix: {type: DarkMatrixAbilityLogic, upDuration: 1, downDuration: 1, fleeDuration: 2}
hole: {type: DarkShieldAbilityLogic, blackHoleProjectile: projectiles/hubris/black_hole, size: 3, duration: 4}
)");
    }

    static BaseAbilityLogic& Logic(const std::string& address) { return *Content::Load<BaseAbilityLogic>(address); }
    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    // A power below 1 merely slows, and a component with no time left no longer holds, so neither
    // counts. TryGet is needed because Get would add the component to an actor that was never
    // frozen.
    static bool Frozen(Entity actor) {
        const auto* freeze = actor.TryGet<FreezeEffectComponent>();
        return freeze && freeze->LeftDuration > 0 && freeze->Power >= 1;
    }
};

// Each pulse tops up the freeze it finds, so nothing moves between two pulses, and it holds half a second past the
// last.
TEST_F(HubrisAbilities, TheTimeStopHoldsEveryCommonEnemyWithoutAGap) {
    const Entity enemy = NewEnemyAt({3, 0}), boss = NewEnemyAt({-3, 0});
    boss.Get<BossTag>();
    Logic("test/time_stop").Execute(Hero, {});
    // The first pulse has to land before the loop looks, since the loop ends at the first moment
    // the enemy is free.
    RunFrames();
    float held = 0;
    // A gap between two pulses would end the count early and miss the 3.5 seconds, which are the
    // duration of 3 plus the last half second. The limit of 10 ends the loop if the freeze never
    // does.
    for (; Frozen(enemy) && held < 10; held += 0.05f)
        RunSeconds(0.05);
    EXPECT_NEAR(held, 3.5, 0.15);
    EXPECT_FALSE(Frozen(boss) || Frozen(Hero));
}

// Its pulses are a routine of the owner's world: none reaches the worlds of the run that follows.
TEST_F(HubrisAbilities, TheTimeStopEndsWithItsRunsWorld) {
    Logic("test/time_stop").Execute(Hero, {});
    RunFrames();
    // The worlds change one frame into a stop of 3 seconds, so further pulses would still be due
    // in the second that follows.
    RenewWorlds();
    RunSeconds(1);
    EXPECT_TRUE(Filter<FreezeAllActorsOfOtherTeamsEvent>(*Game).IsEmpty());
}

TEST_F(HubrisAbilities, AFreezeAllDropStillRenewsNoEqualFreeze) {
    const Entity enemy = NewEnemyAt({3, 0});
    // Half a second is left of an equally strong freeze. The drop would offer 4 seconds, so a
    // value below 0.5 shows that the time ran on and was not renewed.
    enemy.Set(FreezeEffectComponent{.Duration = 5, .Power = 1, .LeftDuration = 0.5f});
    Game->NewEntity().Set(FreezeAllActorsOfOtherTeamsEvent{.Duration = 4, .OwnerTeam = TeamEnum::Ally});
    RunFrames(2);
    EXPECT_LT(enemy.Get<FreezeEffectComponent>().LeftDuration, 0.5f);
}

TEST_F(HubrisAbilities, SunstrikesFallOnceOnEachOfTheFewTargets) {
    const Entity near = NewEnemyAt({2, 0}), far = NewEnemyAt({0, 4});
    // Five strikes are allowed, but a target is struck once, so two targets make two strikes.
    Logic("test/strikes")
        .Execute(Hero, {{.Entity = near, .EntityPosition = {2, 0}}, {.Entity = far, .EntityPosition = {0, 4}}});
    RunSeconds(1);
    const std::vector<Entity> strikes = Shots();
    ASSERT_EQ(strikes.size(), 2u);
    for (Entity strike : strikes)
        EXPECT_TRUE(strike.Has<ProjectileFireDotEffectOnHitComponent>());
}

TEST_F(HubrisAbilities, SunstrikesAddTheOwnersWholeExtraProjectiles) {
    // Of 2.9 extra projectiles the whole 2 count: 1 + 2 = 3 strikes. Five targets are set up so
    // that their number is not what limits the strikes.
    Hero.Set(ProjectileCountComponent(2.9f));
    Targets targets;
    std::vector<EntityProximityItem>& list = targets.StartAfresh();
    for (int i = 0; i < 5; ++i) {
        const Vec2 at(2, static_cast<float>(i));
        list.push_back({.Entity = NewEnemyAt(at), .EntityPosition = at});
    }
    Logic("test/strike").Execute(Hero, targets);
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(HubrisAbilities, TheVoidZoneDropsNoMoreThanEightBombs) {
    // These entities carry the tag alone. They count towards the limit of eight but are not
    // projectiles, so Shots() sees just the real bombs: 8 - 6 = 2 of the 3 asked for. The second
    // call finds the limit reached and adds none.
    for (int i = 0; i < 6; ++i)
        Game->NewEntity().Get<VoidBombTag>();
    Logic("test/bombs").Execute(Hero, {});
    RunSeconds(1.5);
    EXPECT_EQ(Shots().size(), 2u);
    Logic("test/bombs").Execute(Hero, {});
    RunSeconds(1.5);
    EXPECT_EQ(Shots().size(), 2u);
}

TEST_F(HubrisAbilities, TheDarkMatrixKeepsOneChargeAndItsBreakScattersTheCommonEnemies) {
    BaseAbilityLogic& matrix = Logic("test/matrix");
    matrix.Execute(Hero, {});
    matrix.Execute(Hero, {});
    const Entity shield = Hero.Get<HasShieldComponent>().ShieldEntity;
    EXPECT_EQ(shield.Get<ShieldChargesComponent>().ChargesLeft, 1);

    const Entity enemy = NewEnemyAt({3, 0}), boss = NewEnemyAt({-3, 0});
    boss.Get<BossTag>();
    // Runs the break's effect by hand, which leaves the shield entity alive until the test
    // destroys it.
    shield.Get<OnShieldBrokenCallback>().Callback();
    RunSeconds(0.5);
    // Comes half a second after the break and must flee as well, so the scattering goes on for its
    // 2 seconds and is not a single sweep.
    const Entity late = NewEnemyAt({0, 3});
    RunSeconds(0.5);
    EXPECT_TRUE(enemy.Has<FleeFromTargetTag>() && late.Has<FleeFromTargetTag>());
    EXPECT_FALSE(boss.Has<FleeFromTargetTag>());
    // This makes 2.5 seconds since the break, past the fleeDuration of 2.
    RunSeconds(1.5);
    EXPECT_FALSE(enemy.Has<FleeFromTargetTag>() || late.Has<FleeFromTargetTag>());

    // With its entity gone the shield cannot be refreshed, so the next call has to make a new one.
    shield.Destroy();
    matrix.Execute(Hero, {});
    EXPECT_NE(Hero.Get<HasShieldComponent>().ShieldEntity, shield);
}

// A second break during the first one's hush must not take the hush for the volume to restore.
// With the mixer, which a game scene has before its worlds start.
class HubrisSounds : public HubrisAbilities {
protected:
    HubrisSounds() : HubrisAbilities([] { Instantiate(LoadTemplate<AudioManager>("audio/manager")); }) {}
};

TEST_F(HubrisSounds, TwoDarkMatrixBreaksRestoreTheAbilitySoundsTheyFound) {
    const AudioMixerController mixer = AudioManager::GetInstance().MixerController();
    mixer.SetGroupVolume(DarkMatrixAbilityLogic::AbilitiesGroup, 0.7f);
    BaseAbilityLogic& matrix = Logic("test/matrix");
    for (int breaks = 0; breaks < 2; ++breaks) {
        matrix.Execute(Hero, {});
        const Entity shield = Hero.Get<HasShieldComponent>().ShieldEntity;
        shield.Get<OnShieldBrokenCallback>().Callback();
        // Without this the second round would find the old shield and not put up a new one to
        // break.
        shield.Destroy();
        // Half a second is enough to reach the hush but not to leave it, so the second break falls
        // inside the first one's. Remembering the volume found then would restore less than 0.1
        // and not 0.7.
        RunSeconds(0.5);
        EXPECT_LT(mixer.GetGroupVolume(DarkMatrixAbilityLogic::AbilitiesGroup), 0.1f);
    }
    RunSeconds(4);
    EXPECT_NEAR(mixer.GetGroupVolume(DarkMatrixAbilityLogic::AbilitiesGroup), 0.7f, 0.01f);
}

TEST_F(HubrisAbilities, TheBlackHoleKeepsItsOwnerUntouchableInsideItForItsDuration) {
    Logic("test/hole").Execute(Hero, {});
    RunFrames(2);
    ASSERT_EQ(Shots().size(), 1u);
    const Entity hole = Shots()[0];
    EXPECT_TRUE(Hero.Has<InvincibilityEffectComponent>());
    // The hole has to follow: it is looked for at x = 3 although it was made where the hero stood
    // before.
    Hero.Get<PositionComponent>().SetPosition({3, 1});
    RunSeconds(3.5);
    EXPECT_TRUE(hole.IsAlive());
    EXPECT_NEAR(hole.Get<PositionComponent>().Position().x, 3, 0.01);
    // About 4.5 seconds in all, past the duration of 4. The invincibility must go together with
    // the hole.
    RunSeconds(1);
    EXPECT_TRUE(hole.IsDead());
    EXPECT_FALSE(Hero.Has<InvincibilityEffectComponent>());
}

} // namespace
} // namespace dravelund

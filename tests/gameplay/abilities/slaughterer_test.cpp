/*
 * Checks the slaughterer's axes, western volleys, massacre, fan of blades and highnoon on a hero.
 * Projectile tests slow the shots to speed 1 and let them live for 60 seconds, so they can be
 * counted and their headings read long after they were thrown. The timed abilities are looked at
 * while they last and again just after, to see that stats, poses, the ring and the bar go back or
 * end. A second fixture adds an audio manager for the massacre's loop.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/retaliation/fan_of_blades.h"
#include "gameplay/abilities/zones/massacre_ability_logic.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/audio/audio_manager.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/view_events.h"

namespace dravelund {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

// Holds the content and the hero's speed that the expected numbers rest on, with helpers to
// execute an ability and read the shots.
class Slaughterer : public AbilityTest {
protected:
    Slaughterer() {
        WriteContent("test", R"(
shot: {like: abilities/western/hook, speed: 1, duration: 60}
axe: {like: abilities/whirling_axe/axe, speed: 1, duration: 60}
axes: {type: WhirlingAxeWeaponLogic, projectileData: axe, projectileCount: 4, delayBetweenShots: 0.1,
       bloodDotModifier: {duration: 2, damageValue: 3}}
western: {type: WesternWeaponLogic, westernWeaponProjectileData: shot, directions: 4, numberOfShots: 2,
          delayBetweenShots: 0.5}
blade: {like: abilities/fan_of_blades/blade, speed: 1, duration: 60}
fan: {type: AbilityData, cooldown: 60, logic: {type: FanOfBladesAbilityLogic, projectile: blade}}
loop: {like: audio/_kinds/ability, audioClip: music/menu, loop: true, minTimeBetweenInstances: 30}
tune: {like: audio/_kinds/ability, audioClip: music/menu, volume: 0.8}
massacre:
  type: MassacreAbilityLogic
  effectDuration: 2
  damageTickRate: 0.3
  radius: 2
  characterSpeedModifier: 1.5
  showDurationBar: false
  sliderBarTemplate: presentation/slider_bar
  massacreProjectileData: abilities/massacre/ring
  massacreLoopAudio: loop
shown: {like: test/massacre, showDurationBar: true, sliderBarOffset: [0, -0.45]}
highnoon: {type: HighnoonAbilityLogic, effectDuration: 3, cooldownModifier: -20, additionalProjectilesModifier: 2,
           buffViewConfig: {buffIcon: art/icons/abilities/highnoon}}
)");
        // A known base speed: times the massacre's modifier of 1.5 it gives the 4.5 checked below.
        Hero.Set(SpeedComponent(3));
    }

    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    std::vector<Vec2> Headings() {
        std::vector<Vec2> headings;
        for (Entity shot : Shots()) {
            // Rounding turns a nearly straight shot into a plain direction: at speed 1, one aimed
            // from the origin at {-3, 0.5} moves at about {-0.99, 0.16} and is read as {-1, 0}.
            const Vec2 velocity = shot.Get<VelocityComponent>().Velocity;
            headings.push_back({std::round(velocity.x), std::round(velocity.y)});
        }
        return headings;
    }
    // The default target has a position but no entity. Passing {} means no target at all, which is
    // a different case.
    void Execute(const std::string& logic, Targets targets = {{.EntityPosition = {5, 0}}}) {
        Content::Load<BaseAbilityLogic>(logic)->Execute(Hero, std::move(targets));
    }
};

TEST_F(Slaughterer, TheAxesGoRoundInQuartersAndBleedButOnlyWithATarget) {
    Execute("test/axes", {});
    RunSeconds(1);
    EXPECT_TRUE(Shots().empty());

    Execute("test/axes");
    RunSeconds(1);
    ASSERT_EQ(Shots().size(), 4u);
    std::vector<Vec2> headings;
    for (Entity axe : Shots()) {
        // Normalizing takes the speed out. A diagonal then has parts of 0.7071, which times 1.4142
        // come to 1, so the four quarters read as corners of a square.
        const Vec2 velocity = glm::normalize(axe.Get<VelocityComponent>().Velocity) * 1.4142f;
        headings.push_back({std::round(velocity.x), std::round(velocity.y)});
        EXPECT_EQ(axe.Get<ProjectileBloodDotEffectOnHitComponent>().BloodDotModifier.Effect.DamageValue, 3);
    }
    EXPECT_THAT(headings, UnorderedElementsAre(Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)));
}

TEST_F(Slaughterer, AnAxeCutsInPulsesAsItPassesThrough) {
    const Entity enemy = NewEnemyAt({0.3f, 0.5f});
    // The last of four axes leaves after 0.3 seconds, so all of them have time to pass the enemy
    // in the 1.2 that follow.
    Execute("test/axes", {{.EntityPosition = {5, 0}}});
    RunSeconds(1.2);
    // Four axes of 11 pass it, and only cutting more than once each kills it.
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(Slaughterer, TheWesternShootsVolleysUpLeftDownAndRightFromAboveTheHero) {
    // Away from the origin, so that shots made at a fixed place would be noticed. They are
    // expected 0.5 above the hero, and the tolerance of 0.1 covers the 0.03 or so a shot moves in
    // two frames.
    Hero.Set(PositionComponent({2, 3}));
    Execute("test/western");
    RunFrames(2);
    EXPECT_THAT(Headings(), UnorderedElementsAre(Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0)));
    for (Entity shot : Shots())
        EXPECT_NEAR(shot.Get<PositionComponent>().Position().y, 3.5f, 0.1f);
    // Two volleys of four, 0.5 seconds apart, make eight. The further second shows that no third
    // volley comes.
    RunSeconds(0.6);
    EXPECT_EQ(Shots().size(), 8u);
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 8u);
}

TEST_F(Slaughterer, AMassacreSpeedsAndChangesTheHeroInsideARingThatFollowsAndEndsWithIt) {
    const auto own = CharacterAnimations::OfFigure(*Content::Load<Sprite>("art/heroes/slaughterer"));
    const auto frenzied = CharacterAnimations::OfFigure(*Content::Load<Sprite>("art/heroes/slaughterer_berserk"));
    Hero.Set(CharacterAnimatorComponent{own});
    // The berserk poses have to be on the hero before the ability starts; it takes them from here
    // and puts the hero's own back at the end.
    Hero.Set(MassacreAnimatorComponents{frenzied});

    Execute("test/massacre");
    RunFrames(2);
    // Executed again while the first still runs: there must be one ring, not two, and the speed
    // must be 3 x 1.5 = 4.5, not 6.75.
    Execute("test/massacre");
    RunFrames(2);
    ASSERT_EQ(Shots().size(), 1u);
    const Entity ring = Shots()[0];
    EXPECT_EQ(ring.Get<ChildComponent>().Parent, Hero);
    EXPECT_NEAR(ring.Get<LifetimeComponent>().Lifetime, 2, 0.1);
    // The ring's children need not all be colliders; those that are get the radius of 2 from the
    // content.
    for (Entity collider : ring.Get<ParentComponent>().Children)
        if (collider.Has<ColliderComponent>()) EXPECT_EQ(collider.Get<ColliderComponent>().Radius, 2);
    EXPECT_TRUE(Hero.Has<ActiveMassacreAbilityTag>());
    EXPECT_EQ(HeroStat<SpeedComponent>(), 4.5f);
    EXPECT_EQ(Hero.Get<CharacterAnimatorComponent>().Animations, frenzied);

    const Entity enemy = NewEnemyAt({1.5f, 0});
    // At a tick rate of 0.3 the enemy, 1.5 away and so inside the radius of 2, is in reach for
    // several ticks.
    RunSeconds(1);
    EXPECT_LT(HealthOf(enemy), 100);
    EXPECT_TRUE(enemy.Has<BloodDotEffectComponent>() || HealthOf(enemy) < 100);

    // Brings the time to about 2.5 seconds, past the effect's 2, so everything the massacre
    // changed has to be undone.
    RunSeconds(1.5);
    EXPECT_TRUE(ring.IsDead());
    EXPECT_FALSE(Hero.Has<ActiveMassacreAbilityTag>());
    EXPECT_EQ(HeroStat<SpeedComponent>(), 3);
    EXPECT_EQ(Hero.Get<CharacterAnimatorComponent>().Animations, own);
}

TEST_F(Slaughterer, AMassacreAsksForABarInFrontOfTheHeroThatLastsAsLongAsItDoes) {
    Execute("test/shown");
    // No frame has run yet, so the request must be made during the execution itself.
    const auto bars = Filter<CreateDurationBarEvent>(*Game).Entities();
    ASSERT_EQ(bars.size(), 1u);
    const auto& request = bars[0].Get<CreateDurationBarEvent>();
    EXPECT_EQ(request.Owner, Hero);
    EXPECT_EQ(request.Bar, LoadTemplate("presentation/slider_bar"));
    EXPECT_TRUE(request.Overlay);
    EXPECT_EQ(request.Duration, 2);
    EXPECT_THAT(request.Offset, IsAt(0, -0.45f));
    // The request lives as long as the effect: still there at 1.9 seconds, gone at 2.1.
    RunSeconds(1.9);
    EXPECT_TRUE(bars[0].IsAlive());
    RunSeconds(0.2);
    EXPECT_TRUE(bars[0].IsDead());
    EXPECT_FALSE(Hero.Has<ActiveMassacreAbilityTag>());
}

// Without the component that holds the berserk poses the hero keeps its animations, but the speed
// still rises.
TEST_F(Slaughterer, AMassacreOfAnActorWithoutBerserkPosesKeepsItsOwn) {
    const auto own = CharacterAnimations::OfFigure(*Content::Load<Sprite>("art/heroes/slaughterer"));
    Hero.Set(CharacterAnimatorComponent{own});
    Execute("test/massacre");
    RunFrames(2);
    EXPECT_EQ(Hero.Get<CharacterAnimatorComponent>().Animations, own);
    EXPECT_EQ(HeroStat<SpeedComponent>(), 4.5f);
}

// Adds a real audio manager, whose child objects are the emitters that these tests count and
// listen to.
class MassacreSound : public Slaughterer {
protected:
    static Sound Play(const std::string& address) {
        return AudioManager::PlayAudioClip(Content::Load<AudioClipData>(address));
    }

    // Members are made after the base class is constructed, so the test content is already written
    // by then.
    Ref<AudioManager> Manager = Instantiate(LoadTemplate<AudioManager>("audio/manager"));
};

TEST_F(MassacreSound, TheLoopFadesAndStopsAtTheEnd) {
    Execute("test/massacre");
    RunFrames(2);
    ASSERT_EQ(Manager->GetObject().GetComponentsInChildren<AudioSource>().size(), 1u);
    const Ref<AudioSource> loop = Manager->GetObject().GetComponentsInChildren<AudioSource>()[0];
    EXPECT_TRUE(loop->IsPlaying() && loop->Loop);
    // Just past the effect's 2 seconds the loop is on its way down, and half a second later it has
    // stopped.
    RunSeconds(2.1);
    EXPECT_LT(loop->Volume, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(MassacreSound, AThrottledLoopLeavesAloneTheSoundsThatTookItsEmitter) {
    // The loop allows one instance in 30 seconds, so this sound keeps the massacre from getting
    // its own.
    const Sound earlier = Play("test/loop");
    Execute("test/massacre");
    RunFrames(2);
    earlier.Stop();
    RunFrames(2);
    std::vector<Sound> others;
    // Ten tunes at 0.1 seconds each take one second, so they all start while the massacre still
    // runs. Ten children for ten tunes means that the stopped loop's emitter is in use again.
    while (others.size() < 10) {
        others.push_back(Play("test/tune"));
        RunSeconds(0.1);
    }
    ASSERT_EQ(Manager->GetObject().ChildCount(), 10);

    // The massacre ends in this time. Fading or stopping a sound it does not own would show as a
    // volume other than 0.8 or as a silent tune.
    RunSeconds(3);
    for (const Sound& other : others)
        EXPECT_TRUE(other.IsPlaying() && other.Source()->Volume == 0.8f);
    EXPECT_THAT(Logged(LogLevel::Warning), Not(Contains(testing::HasSubstr("SoundEmitter"))));
}

// The blades are thrown by the shared asset that the marker names, so no ability of the holder's is credited with them.
TEST_F(Slaughterer, FanOfBladesAnswersEachHitOfTheFrameWithABladeAtItsLivingDealer) {
    const Entity left = NewEnemyAt({-3, 0.5f}), above = NewEnemyAt({0, 4}), gone = NewEnemyAt({3, 0});
    const Entity fan = Equip("test/fan");
    RunFrames(2);
    EXPECT_TRUE(Shots().empty());

    // Destroyed before the hits are set, so one of the four has a dead dealer. One blade goes left
    // and two go up, as the enemy above is listed twice.
    gone.Destroy();
    auto& hits = Hero.Get<TakeDamageEvent>().DamageContainers;
    hits = {{.DamageDealer = left}, {.DamageDealer = above}, {.DamageDealer = above}, {.DamageDealer = gone}};
    RunFrames(2);
    EXPECT_THAT(Headings(), UnorderedElementsAre(Vec2(-1, 0), Vec2(0, 1), Vec2(0, 1)));
    for (Entity blade : Shots())
        EXPECT_TRUE(blade.Get<ProjectileAbilitySourceComponent>().AbilitySource.IsDead());

    // The blades live for 60 seconds, so the three from before are still counted, and a fourth
    // would mean that the ability still answers hits.
    Content::Load<AbilityData>("test/fan")->Unequip(Hero, fan);
    Hero.Get<TakeDamageEvent>().DamageContainers = {{.DamageDealer = left}};
    RunFrames(2);
    EXPECT_EQ(Shots().size(), 3u);
}

// The cooldown goes from 100 to 100 - 20 = 80 and the projectile count from 0 to 2. Force and
// critical chance are read as well, to show that nothing else moves. After 3.1 seconds, past the
// duration of 3, the first two are back.
TEST_F(Slaughterer, HighnoonQuickensAndAddsProjectilesOnlyForItsTime) {
    Hero.Set(CriticalHitChanceComponent(10));
    Hero.Set(ProjectileCountComponent(0));
    Execute("test/highnoon");
    RunFrames(2);
    EXPECT_EQ(HeroStat<CooldownComponent>(), 80);
    EXPECT_EQ(HeroStat<ProjectileCountComponent>(), 2);
    EXPECT_EQ(HeroStat<ForceComponent>(), 100);
    EXPECT_EQ(HeroStat<CriticalHitChanceComponent>(), 10);
    RunSeconds(3.1);
    EXPECT_EQ(HeroStat<CooldownComponent>(), 100);
    EXPECT_EQ(HeroStat<ProjectileCountComponent>(), 0);
}

} // namespace
} // namespace dravelund

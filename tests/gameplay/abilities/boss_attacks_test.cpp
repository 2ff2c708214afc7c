/*
 * Checks boss attacks for the place, direction, number and timing of their shots. The fixture
 * writes its own small content, in which most shots barely move, so a position read later still
 * shows where a shot was made and its velocity still shows where it was aimed. A test loads an
 * entry, fires it from the boss at the hero, and runs time up to chosen moments between two
 * events. Rockets and beams are created from their projectile data instead, because their
 * controllers need setting up, and the eggs are followed through the spawn requests that they
 * raise.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals_invoker.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"
#include "gameplay/abilities/bosses/sound_bomb_ability_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/airstrike.h"
#include "gameplay/actors/projectiles/helicopter_projectiles.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

using namespace testing;

// A boss at (5, 0) facing left, with the hero at the origin, and slow shots that stay where they were made.
class BossAttacks : public AbilityTest {
protected:
    // An entry named after `like` is the base, and the fields beside it override it. The `_hell`
    // base leaves its order null, so each variant names its own and changes the count, spread or
    // turn where it needs to.
    BossAttacks() {
        WriteContent("test", R"(
shot: {like: abilities/enemy_attacks/rivet, speed: 0.001, duration: 60}
gun:
  type: MachineGunAbilityLogic
  bulletProjectileData: shot
  shotOffsets: [[0.5, 0.2], [0.7, 0.1]]
  shotParts:
    - {bulletsCount: 10, delayBetweenShots: 0.1, spreadAngleDeg: 10}
    - {shotType: Skip, skipDuration: 1}
    - {bulletsCount: 10, delayBetweenShots: 0.1}
_hell:
  params: {order: ~, count: 5, spread: 100, turn: 0}
  type: BulletHellAbilityLogic
  bulletHellProjectileData: bone
  useLifetime: true
  lifetime: 30
  shootsData: [{spreadAngleDeg: $spread, parts: [{bulletsCount: $count, spreadAngleDegOffset: $turn, shotType: $order,
                                                  bulletsColor: void, bounceCount: 2}]}]
bone: {like: abilities/bosses/skeleton/bone, speed: 0.001}
ring: {like: _hell, order: Simultaneously, count: 8, spread: 360}
outward: {like: _hell, order: QueueFromCenterToOutwards, turn: 20}
outward_even: {like: _hell, order: QueueFromCenterToOutwards, count: 4, turn: 20}
inward: {like: _hell, order: QueueFromOutwardsToCenter}
knot: {like: abilities/bosses/arachnotron/knot, duration: 30}
parts:
  type: SoundWavePartWeaponLogic
  soundWavePartProjectileData: knot
  moveDistance: 5
  shootLineDistance: 2
  shots: [{bulletsCount: 1}]
flow:
  type: SoundFlowWeaponLogic
  soundWavePartProjectileData: knot
  projectilesCount: 1
  distanceToOwner: 10
  stopDistanceToCharacter: 4
  shootLineDistance: 2
rocket: {like: abilities/bosses/vagrant/rocket, template: {components: [AirstrikeProjectileController: {upTime: 1, downTime: 2}]}}
beam: {like: abilities/bosses/helicopter/beam}
spike: {type: SpikeAbilityLogic, spikeHitProjectileData: abilities/bosses/arachnotron/spike_hit}
bombs:
  type: SoundBombAbilityLogic
  projectile: abilities/bosses/arachnotron/bomb
  projectileCount: 3
  delayBetweenShots: 0
)");
        Boss = NewEnemyAt({5, 0});
        Boss.Get<FacingDirectionComponent>().SetFacingDirection(Boss, FacingDirection::Left);
    }

    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    static Vec2 PositionOf(Entity entity) { return entity.Get<PositionComponent>().Position(); }
    // Needs a shot that moves, as the velocity is divided by its length. This is why the slow
    // shots have a speed of 0.001 and not 0.
    static Vec2 HeadingOf(Entity shot) {
        const Vec2 velocity = shot.Get<VelocityComponent>().Velocity;
        return velocity / Length(velocity);
    }

    template <class T>
    T& Logic(const std::string& name) {
        return *Content::Load<T>("test/" + name);
    }
    // The hero's position is read at the moment of firing, so a test that moves the hero has to do
    // so first.
    void Fire(BaseAbilityLogic& logic) { logic.Execute(Boss, {{Hero, PositionOf(Hero), 25}}); }

    Entity Boss;
};

TEST_F(BossAttacks, TheMachineGunCyclesItsMirroredMuzzlesAlongTheBossesFacing) {
    // The gun aims differently in landscape and portrait, so both tests set the window they need
    // and do not rely on what ran before.
    Screen::SetWindowSize({1920, 1080});
    auto& gun = Logic<MachineGunAbilityLogic>("gun");
    // Ten shots at 0.1 seconds, a pause of 1 second and ten more shots: 1 + 1 + 1 = 3.
    EXPECT_FLOAT_EQ(gun.GetDuration(), 3);
    Fire(gun);
    RunSeconds(0.35);
    const auto shots = Shots();
    // Shots leave at 0, 0.1, 0.2 and 0.3 seconds, which makes four by 0.35.
    ASSERT_EQ(shots.size(), 4u);
    // Facing left, the offsets' x is subtracted: 5 - 0.5 = 4.5 and 5 - 0.7 = 4.3. The third shot
    // is back at the first muzzle.
    EXPECT_THAT(PositionOf(shots[0]), IsAt(4.5, 0.2));
    EXPECT_THAT(PositionOf(shots[1]), IsAt(4.3, 0.1));
    EXPECT_THAT(PositionOf(shots[2]), IsAt(4.5, 0.2));
    for (Entity shot : shots) // Within the five degrees either side of straight ahead.
        EXPECT_LT(HeadingOf(shot).x, -std::cos(5.01f * Pi / 180));
    // The time is now 1.75 seconds, inside the pause that lasts from 1 to 2. The next wait leads
    // to 3.05, when the second salvo is complete.
    RunSeconds(1.4);
    EXPECT_EQ(Shots().size(), 10u); // The pause.
    RunSeconds(1.3);
    EXPECT_EQ(Shots().size(), 20u);
}

TEST_F(BossAttacks, InPortraitTheMachineGunFiresStraightAtTheHerosRowAndStopsWhenTheHeroDies) {
    Screen::SetWindowSize({1080, 1920});
    // The boss stands straight above the hero, so the shots must head down, again within five
    // degrees.
    Boss.Get<PositionComponent>().SetPosition({0, 5});
    Fire(Logic<MachineGunAbilityLogic>("gun"));
    RunSeconds(0.25);
    ASSERT_THAT(Shots(), SizeIs(3));
    EXPECT_LT(HeadingOf(Shots()[0]).y, -std::cos(5.01f * Pi / 180));
    Hero.Destroy();
    // Three seconds is the gun's whole duration, long enough for both salvos to have shown
    // themselves.
    RunSeconds(3);
    EXPECT_THAT(Shots(), SizeIs(3)); // Neither the rest of the salvo nor the next.
}

TEST_F(BossAttacks, AMachineGunPartOfNeitherKindIsRefused) {
    MachineGunShotPart unknown;
    // The value 2 is accepted when it is read, and the error comes when the part is asked for its
    // duration.
    ReadValue(unknown, ParseJson(R"({"shotType": 2})"), {.IsSave = true});
    EXPECT_FALSE(unknown.IsDefaultType() || unknown.IsSkipType());
    EXPECT_THAT(ErrorOf([&] { unknown.PlannedDuration(); }), HasSubstr("shotType is out of range: 2"));
}

// Half degrees counter-clockwise from the boss's aim at the hero, which lies straight to its left.
std::vector<int> AnglesOf(const std::vector<Entity>& shots) {
    std::vector<int> angles;
    for (Entity shot : shots) {
        const Vec2 heading = shot.Get<VelocityComponent>().Velocity;
        // Negating both parts turns the aim to the left into angle 0. Multiplying by 360 / Pi
        // gives half degrees, so that an angle such as 22.5 becomes the whole number 45 and can be
        // compared exactly.
        angles.push_back(static_cast<int>(std::lround(std::atan2(-heading.y, -heading.x) * 360 / Pi)));
    }
    return angles;
}

TEST_F(BossAttacks, ABulletHellFanStepsItsWidthByItsCountAndFiresInItsOrder) {
    const Vec2 muzzle(5, 0.5f);
    // Bullets leave from half a unit above the boss, so the hero is raised by as much to make the
    // aim level.
    Hero.Get<PositionComponent>().SetPosition(muzzle + Vec2(-5, 0));
    const auto fire = [&](const std::string& name, double seconds) {
        // Earlier bullets last 30 seconds and would mix with the new fan, so they are removed
        // before each shot.
        for (Entity shot : Shots())
            shot.Destroy();
        Fire(Logic<BaseAbilityLogic>(name));
        RunSeconds(seconds);
        return AnglesOf(Shots());
    };
    // A whole ring, its bullets half a step inside the fan's edges.
    EXPECT_THAT(fire("ring", 0.05), UnorderedElementsAre(315, 225, 135, 45, -45, -135, -225, -315));
    // One bullet is out after 0.05 seconds, and all five after 1.15. The step is 100 / 5 = 20
    // degrees, and the turn of 20 moves the centre to 40 half degrees. From there the order goes
    // to alternate sides: 80, 0, 120, -40.
    EXPECT_THAT(fire("outward", 0.05), ElementsAre(40));
    RunSeconds(1.1);
    EXPECT_THAT(AnglesOf(Shots()), ElementsAre(40, 80, 0, 120, -40));
    // Four bullets step by 100 / 4 = 25 degrees and have none in the centre. The first lies 12.5 +
    // 20 = 32.5 degrees round, which is 65 half degrees.
    EXPECT_THAT(fire("outward_even", 1.2), ElementsAre(65, 15, 115, -35));
    // Without a turn the fan is symmetric: it starts at its edges, 40 degrees to either side, and
    // ends in the centre.
    EXPECT_THAT(fire("inward", 1.2), ElementsAre(80, -80, 40, -40, 0));
    const Entity bullet = Shots()[0];
    EXPECT_EQ(bullet.Get<BounceOffObstacleComponent>().BounceCountLeft, 2);
    EXPECT_NEAR(bullet.Get<LifetimeComponent>().Lifetime, 30 - 1.2f, 0.05f);
}

TEST_F(BossAttacks, SoundLinesGrowAZoneAtATimeOutwardsOrInwards) {
    const auto distances = [&] {
        std::vector<int> found;
        for (Entity zone : Shots())
            found.push_back(static_cast<int>(std::lround(Length(PositionOf(zone) - Vec2(5, 0.5f)))));
        return found;
    };
    Fire(Logic<BaseAbilityLogic>("parts"));
    RunSeconds(0.1);
    // Zones are listed in the order they were made, 2 units apart and moving away from the boss.
    EXPECT_THAT(distances(), ElementsAre(2, 4, 6));
    for (Entity zone : Shots())
        zone.Destroy();
    Fire(Logic<BaseAbilityLogic>("flow"));
    RunSeconds(0.1);
    // The line starts from a distance of 10 and comes inwards by 2 each time, until it reaches the
    // stop distance of 4.
    EXPECT_THAT(distances(), ElementsAre(8, 6, 4));
}

TEST_F(BossAttacks, ARocketClimbsFromItsOwnerAndFallsStraightOntoItsTarget) {
    const auto rocket = Content::Load<AirstrikeProjectileData>("test/rocket");
    const Entity shot = rocket->CreateProjectile<AirstrikeProjectileController>(
        Boss, [](AirstrikeProjectileController& controller, Entity) { controller.Setup(false); }, {0, 0}, {6, -3}, 1,
        0);
    // The climb takes 1 second, so this is just before its end: about 20 units up and still over
    // the starting point. A tenth of a second later the rocket is on its way down.
    RunSeconds(0.98);
    EXPECT_NEAR(PositionOf(shot).y, 20, 0.7f);
    EXPECT_NEAR(PositionOf(shot).x, 0, 0.01f);
    RunSeconds(0.1);
    EXPECT_NEAR(PositionOf(shot).x, 6, 0.01f); // Straight above its target.
    const float before = HealthOf(Hero);
    // The hero is put where the rocket will land after the launch, as the rocket falls on a fixed
    // point and does not follow anyone.
    Hero.Get<PositionComponent>().SetPosition({6, -3});
    RunSeconds(2);
    EXPECT_THAT(PositionOf(shot), IsAt(6, -3));
    EXPECT_LT(HealthOf(Hero), before);
}

TEST_F(BossAttacks, ABeamIsAChainOfCirclesThatHarmsOnlyOnceItHasCharged) {
    auto& beam = *Content::Load<BigLaserProjectileData>("test/beam");
    // Creating the projectile returns the entity, so the controller is caught in the setup
    // callback. The assertion below guards against a callback that never ran.
    BigLaserProjectileController* controller = nullptr;
    // From here the beam, 10 units long, passes over the hero at the origin.
    Boss.Get<PositionComponent>().SetPosition({-4, 0});
    const Entity shot = beam.CreateProjectile<BigLaserProjectileController>(
        Boss,
        [&](BigLaserProjectileController& laser, Entity) {
            controller = &laser;
            laser.SetLaserSize(1, 10, 1);
        },
        {-4, 0}, {6, 0}, 1, 0);
    ASSERT_TRUE(controller);
    const ColliderPack& pack = *controller->GetObject().GetComponentInChildren<ColliderPack>();
    EXPECT_THAT(pack.Colliders(), SizeIs(12)); // 10 / 0.8, floored
    // The circles are 0.8 apart and the first is one step out, so the twelfth lies at 12 * 0.8 =
    // 9.6.
    EXPECT_FLOAT_EQ(pack.Colliders().back().Offset.y, 9.6f);
    // At 0.9 seconds the beam is still charging, and by 1.3 it has done harm.
    RunSeconds(0.9);
    EXPECT_EQ(HealthOf(Hero), 100);
    RunSeconds(0.4);
    EXPECT_LT(HealthOf(Hero), 100);
    (void)shot;
}

TEST_F(BossAttacks, ABeamOpensInAFlashAndHoldsItsSizeForItsWholeLifeAfterIt) {
    auto& beam = *Content::Load<BigLaserProjectileData>("test/beam");
    BigLaserProjectileController* controller = nullptr;
    const Entity shot = beam.CreateProjectile<BigLaserProjectileController>(
        Boss,
        [&](BigLaserProjectileController& laser, Entity) {
            controller = &laser;
            laser.SetLaserSize(1, 10, 1);
        },
        {5, 0}, {-5, 0}, 1, 0);
    ASSERT_TRUE(controller);
    const auto& sprite = *controller->GetObject().GetComponentInChildren<SpriteRenderer>();
    RunSeconds(0.1);
    EXPECT_EQ(sprite.Size(), Vec2(1, 10));
    // Stops at the first moment when less than one flash of life is left. The sprite must still
    // have its full size then.
    RunUntil([&] { return shot.Get<LifetimeComponent>().Lifetime < BigLaserProjectileController::FlashTime; }, 3);
    ASSERT_TRUE(shot.IsAlive());
    EXPECT_EQ(sprite.Size(), Vec2(1, 10)) << "its closing flash starts as its life ends";
}

TEST_F(BossAttacks, ASpikeWhoseReachIsNotAuthoredReachesNothing) {
    Fire(Logic<BaseAbilityLogic>("spike"));
    ASSERT_THAT(Shots(), SizeIs(1));
    int colliders = 0;
    // The colliders are separate entities, so those of the spike are picked out by their parent.
    for (auto [entity, collider, child] : Filter<ColliderComponent, ChildComponent>(*Game))
        if (child.Parent == Shots()[0]) {
            ++colliders;
            EXPECT_EQ(collider.Radius, 0);
        }
    // Without this, a spike that made no colliders at all would pass the loop unnoticed.
    EXPECT_GT(colliders, 0);
}

TEST_F(BossAttacks, SoundBombsKeepToTheirCapOfLiveBombs) {
    auto& bombs = Logic<BaseAbilityLogic>("bombs");
    // Bare entities with the tag count as live bombs. One place is left under the cap, so one of
    // the three bombs appears at the first shot and none at the second.
    for (int i = 0; i < SoundBombAbilityLogic::MAX_VOID_BOMBS_COUNT - 1; ++i)
        NewEntityAt({}).Get<SoundBombTag>();
    Fire(bombs);
    RunFrames(2);
    EXPECT_EQ(Filter<SoundBombTag>(*Game).Count(), SoundBombAbilityLogic::MAX_VOID_BOMBS_COUNT);
    Fire(bombs);
    RunFrames(2);
    EXPECT_EQ(Filter<SoundBombTag>(*Game).Count(), SoundBombAbilityLogic::MAX_VOID_BOMBS_COUNT);
}

TEST_F(BossAttacks, AnEggBesideTheBossHatchesIntoItsEnemiesUnlessItIsBrokenFirst) {
    auto& egg = *Content::Load<AbilityData>("abilities/bosses/vagrant/egg")->AbilityComponent.AbilityLogic;
    SystemList scenario(*Scenario);
    // Spawn requests reach the scenario world through this invoker, so it is set up before the egg
    // is laid and run before each count.
    scenario.Add<GlobalsInvoker>().Init();
    const Filter<SpawnEnemyEvent> requests(*Scenario);
    const Filter<EnemyTag, HealthComponent> enemies(*Game);
    const auto eggs = [&] {
        std::vector<Entity> found;
        // An egg is an enemy with health, as is the boss, which therefore has to be left out.
        for (Entity enemy : enemies.Entities())
            if (enemy != Boss) found.push_back(enemy);
        return found;
    };

    Fire(egg);
    RunFrames();
    ASSERT_THAT(eggs(), SizeIs(1));
    EXPECT_THAT(PositionOf(eggs()[0]), IsAt(5 + 2.4f, 0)); // Facing left, the offset's x is mirrored.
    // The egg has not hatched at 5.8 seconds and has done so by 6.1.
    RunSeconds(5.8);
    scenario.Run();
    EXPECT_TRUE(requests.IsEmpty());
    RunSeconds(0.3);
    scenario.Run();
    ASSERT_EQ(requests.Count(), 1);
    EXPECT_EQ(requests.EntityAt(0).Get<SpawnEnemyEvent>().Count, 4);
    // The four places lie within 1 unit of the egg's own x, which is 5 + 2.4 = 7.4.
    for (const Vec2& place : requests.EntityAt(0).Get<SpawnEnemyEvent>().SpawnPositions)
        EXPECT_LE(std::abs(place.x - 7.4f), 1.001f);

    // Remembers what is there before the second egg is laid, so that the damage goes to the new
    // one alone.
    const auto hatched = eggs();
    Fire(egg);
    RunFrames();
    for (Entity laid : eggs())
        if (std::ranges::find(hatched, laid) == hatched.end()) AddDamageEvent(laid, {.Damage = 1000});
    // Longer than the 6.1 seconds within which the first egg hatched, so an unbroken egg would
    // have made a second request.
    RunSeconds(6.5);
    scenario.Run();
    EXPECT_EQ(requests.Count(), 1); // Only the first egg's.
}

TEST_F(BossAttacks, AnEggsHealthIsTheAbilitysWhateverShareOfTheirHealthEnemiesGain) {
    Fire(*Content::Load<AbilityData>("abilities/bosses/vagrant/egg")->AbilityComponent.AbilityLogic);
    RunFrames();
    // Kept in a variable because the iterator found next points into it.
    const auto laid = Filter<EnemyTag, HealthComponent>(*Game).Entities();
    const auto egg = std::ranges::find_if(laid, [&](Entity enemy) { return enemy != Boss; });
    ASSERT_NE(egg, laid.end());
    // Applied after the egg is laid. Both its maximum and its current health must stay at the 60
    // that the ability gives it.
    MaxHealthModifier(1, StackingMethod::Multiplicative).Apply(*egg);
    EXPECT_FLOAT_EQ(egg->Get<MaxHealthComponent>().GetClampedValue(), 60);
    EXPECT_FLOAT_EQ(HealthOf(*egg), 60);
}

} // namespace
} // namespace dravelund

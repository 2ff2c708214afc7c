#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"
#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {
namespace {

using namespace testing;

// A boss at (5, 0) facing left, with the hero at the origin, and slow shots that stay where they were made.
class BossAttacks : public AbilityTest {
protected:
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
)");
        Boss = NewEnemyAt({5, 0});
        Boss.Get<FacingDirectionComponent>().SetFacingDirection(Boss, FacingDirection::Left);
    }

    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    static Vec2 PositionOf(Entity entity) { return entity.Get<PositionComponent>().Position(); }
    static Vec2 HeadingOf(Entity shot) {
        const Vec2 velocity = shot.Get<VelocityComponent>().Velocity;
        return velocity / Length(velocity);
    }

    template <class T>
    T& Logic(const std::string& name) {
        return *Content::Load<T>("test/" + name);
    }
    void Fire(BaseAbilityLogic& logic) { logic.Execute(Boss, {{Hero, PositionOf(Hero), 25}}); }

    Entity Boss;
};

TEST_F(BossAttacks, TheMachineGunCyclesItsMirroredMuzzlesAlongTheBossesFacing) {
    Screen::SetWindowSize({1920, 1080});
    auto& gun = Logic<MachineGunAbilityLogic>("gun");
    EXPECT_FLOAT_EQ(gun.GetDuration(), 3);
    Fire(gun);
    RunSeconds(0.35);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_THAT(PositionOf(shots[0]), IsAt(4.5, 0.2));
    EXPECT_THAT(PositionOf(shots[1]), IsAt(4.3, 0.1));
    EXPECT_THAT(PositionOf(shots[2]), IsAt(4.5, 0.2));
    for (Entity shot : shots) // Within the five degrees either side of straight ahead.
        EXPECT_LT(HeadingOf(shot).x, -std::cos(5.01f * Pi / 180));
    RunSeconds(1.4);
    EXPECT_EQ(Shots().size(), 10u); // The pause.
    RunSeconds(1.3);
    EXPECT_EQ(Shots().size(), 20u);
}

TEST_F(BossAttacks, InPortraitTheMachineGunFiresStraightAtTheHerosRowAndStopsWhenTheHeroDies) {
    Screen::SetWindowSize({1080, 1920});
    Boss.Get<PositionComponent>().SetPosition({0, 5});
    Fire(Logic<MachineGunAbilityLogic>("gun"));
    RunSeconds(0.25);
    ASSERT_THAT(Shots(), SizeIs(3));
    EXPECT_LT(HeadingOf(Shots()[0]).y, -std::cos(5.01f * Pi / 180));
    Hero.Destroy();
    RunSeconds(3);
    EXPECT_THAT(Shots(), SizeIs(3)); // Neither the rest of the salvo nor the next.
}

} // namespace
} // namespace dravelund

#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/view/view_components.h"

#include <limits>

namespace dravelund {
namespace {

class Drones : public AbilityTest {
protected:
    Drones() {
        WriteContent("test", R"(
drones:
  {type: CombatDronesAbilityLogic, dronesCount: 2, droneLifetime: 0, appearDuration: 0.3, hideDuration: 0.5,
   droneTemplate: abilities/frost_drones/drone, combatDroneAnimations: art/summons/frost_drone,
   combatDroneAiBrain: abilities/frost_drones/brain}
wanderers: {like: drones, dronesCount: 1, droneLifetime: 3, wanderIdleDuration: 0.25}
huggers: {like: drones, dronesCount: 1, droneLifetime: 3, wanderRadius: 5, wanderIdleDuration: 0.01}
)");
        Hero.Set(TeamComponent{TeamEnum::Ally});
        Hero.Set(HeightComponent{1.2f});
        Hero.Set(SpeedComponent(3));
        Hero.Set(ForceComponent(150));
        Hero.Set(CooldownComponent(80));
    }

    std::vector<Entity> Summoned() { return Filter<CombatDroneEntityComponent>(*Game).Entities(); }
    void Summon(const std::string& logic) { Content::Load<BaseAbilityLogic>(logic)->Execute(Hero, {}); }

    // Where a drone of the huggers stood still, one entry for each stop, while its owner keeps to the drone's spot plus
    // `offset`: growing in, then the first flight's stop, then the stops of flights that began by the owner.
    std::vector<Vec2> HuggedDroneStops(Vec2 offset) {
        Summon("test/huggers");
        const Entity drone = Summoned().at(0);
        std::vector<Vec2> stops;
        Vec2 last(std::numeric_limits<float>::max());
        int still = 0;
        RunUntil(
            [&] {
                if (drone.IsDead()) return true;
                const Vec2 at = drone.Get<PositionComponent>().Position();
                Hero.Get<PositionComponent>().SetPosition(at + offset);
                still = Length(at - last) < 1e-4f ? still + 1 : 0;
                if (still == 3) stops.push_back(at);
                last = at;
                return false;
            },
            10);
        return stops;
    }
};

TEST_F(Drones, ADroneWithNoLifetimeGrowsInAndFliesBackOntoItsOwnersChest) {
    Summon("test/drones");
    const auto drones = Summoned();
    ASSERT_EQ(drones.size(), 2u);
    for (Entity drone : drones) {
        EXPECT_EQ(drone.Get<CombatDroneEntityComponent>().Owner, Hero);
        EXPECT_EQ(drone.Get<TeamComponent>().Team, TeamEnum::Ally);
        EXPECT_EQ(drone.Get<ForceComponent>().GetClampedValue(), 150);
        EXPECT_EQ(drone.Get<CooldownComponent>().GetClampedValue(), 80);
    }
    // A summon keeps what it was given.
    Hero.Set(ForceComponent(400));
    RunSeconds(0.3f);
    Hero.Get<PositionComponent>().SetPosition({2, 1});
    std::vector<Vec2> last(drones.size());
    RunUntil(
        [&] {
            for (size_t i = 0; i < drones.size(); ++i)
                if (drones[i].IsAlive()) last[i] = drones[i].Get<PositionComponent>().Position();
            return drones[0].IsDead() && drones[1].IsDead();
        },
        5);
    for (size_t i = 0; i < drones.size(); ++i)
        EXPECT_THAT(last[i], IsAt(2, 1.6f));
}

TEST_F(Drones, DronesRoamNearTheirOwnerForTheirLifetimeAndEndWithIt) {
    Summon("test/wanderers");
    const Entity drone = Summoned().at(0);
    float farthest = 0;
    RunUntil(
        [&] {
            if (drone.IsAlive()) farthest = std::max(farthest, Length(drone.Get<PositionComponent>().Position()));
            return drone.IsDead();
        },
        10);
    EXPECT_GT(farthest, 0.5f);
    // The wander radius with its spread, and the control point's pull.
    EXPECT_LT(farthest, 8);

    Summon("test/wanderers");
    const Entity orphaned = Summoned().at(0);
    RunSeconds(1);
    Hero.Destroy();
    RunSeconds(1);
    EXPECT_TRUE(orphaned.IsDead());
}

// An owner that stands on its drone gives it no side to go round to, so the drone picks a point about the owner: the
// flight that began on the owner lands within a unit of it on each axis, not a wander radius of 5 off to one side.
TEST_F(Drones, ADroneOnItsOwnersSpotFliesToAPointAboutTheOwner) {
    const std::vector<Vec2> stops = HuggedDroneStops({});
    ASSERT_GE(stops.size(), 3u);
    EXPECT_LT(Length(stops[2] - stops[1]), 3);
}

// However close, an owner to one side still has a far side, a wander radius of 5 beyond it, give or take a unit.
TEST_F(Drones, ADroneAHairsBreadthFromItsOwnerGoesRoundToItsFarSide) {
    const std::vector<Vec2> stops = HuggedDroneStops({8e-6f, 0});
    ASSERT_GE(stops.size(), 3u);
    EXPECT_GT(stops[2].x - stops[1].x, 3);
}

} // namespace
} // namespace dravelund

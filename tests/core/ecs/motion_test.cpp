/*
 * Gives bodies velocities, friction, forces and knockback, runs frames and compares the resulting
 * velocity and position. Friction works on the old velocity first, then forces are added. The
 * obstacle map can turn back or stop a knocked body, and zones hand out the timed forces that push
 * bodies. Most expected numbers follow from the frame length, so durations are often given as
 * multiples of Time::Delta().
 */
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/motion_components.h"
#include "engine/base/time.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class Motion : public EcsTest {
protected:
    Motion() {
        StartGameWorld();
        RunFrames();
    }

    // Adds an empty AppliedForceComponent; the test that needs bodies without one builds them by
    // hand.
    Entity NewBody(Vec2 position, Vec2 velocity = {}) {
        const Entity body = NewEntityAt(position);
        body.Set(VelocityComponent{velocity});
        body.Get<AppliedForceComponent>();
        return body;
    }

    static Vec2 VelocityOf(Entity body) { return body.Get<VelocityComponent>().Velocity; }
};

TEST_F(Motion, FrictionActsPerFrameAndVelocityPerSecond) {
    const Entity body = NewBody({}, {0.009f, 600});
    body.Get<FrictionComponent>().SetValue(0.9f);
    body.Set(TorqueComponent{90});
    body.Get<RotationComponent>();
    RunFrames();
    // Friction 0.9 takes away nine tenths per frame: 600 becomes 60, and the tiny x, cut to
    // 0.0009, is set to exactly zero.
    EXPECT_EQ(VelocityOf(body).x, 0);
    EXPECT_THAT(body.Get<PositionComponent>().Position(), IsAt(0, 60 * Time::Delta()));
    // Torque is in degrees per second, while the angle is in radians.
    EXPECT_NEAR(body.Get<RotationComponent>().RadAngle(), Pi / 2 * Time::Delta(), 1e-6);
}

TEST_F(Motion, ForcesAddToTheVelocityForAsLongAsTheyLast) {
    const Entity kicked = NewBody({});
    // The second number counts frames: 1 for three frames gives 3. A count of 0 still acts once,
    // hence the 1 in y.
    kicked.Get<AppliedForceComponent>().ForceInstances = {{{1, 0}, 3}, {{0, 1}, 0}};
    const Entity pushed = NewBody({});
    pushed.Set(GForceComponent{.Force = {10, 0}, .SmoothingEffect = Easing::Linear, .Duration = 2.5f * Time::Delta()});
    const Entity untimed = NewBody({});
    // Without a duration, the force adds nothing.
    untimed.Set(GForceComponent{.Force = {10, 0}});
    RunFrames(5);
    EXPECT_THAT(VelocityOf(kicked), IsAt(3, 1));
    // The force fades with the time left: 2.5, 1.5 and 0.5 of 2.5 frames give factors 1, 0.6 and
    // 0.2. The component is then removed.
    EXPECT_THAT(VelocityOf(pushed), IsAt(10 + 6 + 2, 0));
    EXPECT_FALSE(pushed.Has<GForceComponent>());
    EXPECT_THAT(VelocityOf(untimed), IsAt(0, 0));
}

// Friction slows the velocity of the frame before; the forces come after it, at full strength.
TEST_F(Motion, FrictionAndForcesActOnEveryBodyThatHasEitherOrBoth) {
    const struct {
        bool HasFriction, HasForces;
        // With both, x stays 1; friction after the forces would halve it to 0.5.
        Vec2 Velocity;
    } cases[] = {{true, true, {1, 5}}, {true, false, {0, 5}}, {false, true, {1, 10}}};
    for (const auto& [hasFriction, hasForces, velocity] : cases) {
        const Entity body = NewEntityAt({});
        body.Set(VelocityComponent{{0, 10}});
        if (hasFriction) body.Get<FrictionComponent>().SetValue(0.5f);
        if (hasForces) body.Get<AppliedForceComponent>().ForceInstances = {{{1, 0}, 1}};
        RunFrames();
        EXPECT_THAT(VelocityOf(body), IsAt(velocity.x, velocity.y)) << hasFriction << hasForces;
    }
}

TEST_F(Motion, AKnockedBackBodyBouncesOffOrStopsBeforeAnObstacle) {
    const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
    const Entity rock = NewEntityAt(map.GridToWorld({50, 20}));
    rock.Get<HeatMapEntityComponent>();
    rock.Get<ObstacleMapEntityTag>();
    rock.Get<UpdateObstacleMapEvent>();
    RunFrames();

    const struct {
        int CellsAway;
        bool IsHero;
        float Speed;
        int Cell;
    } cases[] = {{3, false, -2, 46}, {7, false, 0, 42}, {8, false, 2, 42}, {3, true, 2, 47}};
    for (const auto& [cellsAway, isHero, speed, cell] : cases) {
        const Entity body = NewBody(map.GridToWorld({50 - cellsAway, 20}), {1, 0});
        body.Set(GForceComponent{.Force = {1, 0}, .Duration = 1});
        body.Set(LimitVelocityAgainstObstacleMapComponent{0});
        if (isHero) body.Get<IgnoreLimitVelocityAgainstObstacleMapTag>();
        RunFrames();
        EXPECT_THAT(VelocityOf(body), IsAt(speed, 0)) << cellsAway;
        EXPECT_EQ(map.WorldToGrid(body.Get<PositionComponent>().Position()).x, cell) << cellsAway;
        // A bounce or a stop also ends the knockback force, so that it cannot push the body on in
        // the next frame.
        EXPECT_EQ(body.Has<GForceComponent>(), speed > 0) << cellsAway;
        // The limit is dropped after one frame even from the body that was too far away to be
        // affected, but stays on the tagged one.
        EXPECT_EQ(body.Has<LimitVelocityAgainstObstacleMapComponent>(), isHero) << cellsAway;
    }
}

TEST_F(Motion, AZonePushesOtherTeamsLessTheirImmunity) {
    const Entity zone = NewEntityAt({});
    zone.Set(GZoneComponent{.Force = 4, .Duration = 0.3f, .SelfTeam = TeamEnum::Ally});
    EntityFactory::CreateChildColliderEntity(zone, 3, RLayer::ProjectileLayer);
    const auto add = [&](Vec2 position, std::optional<TeamEnum> team) {
        const Entity body = NewBody(position);
        body.Get<QuadrantItem>();
        EntityFactory::AddCircleColliderComponent(body, {.Radius = 0.1f});
        if (team) body.Set(TeamComponent{*team});
        return body;
    };
    const Entity heavy = add({0, -2}, TeamEnum::Enemy);
    heavy.Set(KnockbackImmunityComponent{0.25f});
    // Spared are a body of the zone's own team, one without a team, and an enemy at the very
    // centre, where there is no direction to push in.
    const Entity spared[] = {add({1, 0}, TeamEnum::Ally), add({1, 0}, std::nullopt), add({}, TeamEnum::Enemy)};

    RunUntil([&] { return heavy.Has<GForceComponent>(); });
    // The force of 4 loses a quarter to immunity and points away from the zone, straight down.
    EXPECT_THAT(heavy.Get<GForceComponent>().Force, IsAt(0, -3));
    EXPECT_EQ(heavy.Get<GForceComponent>().Duration, 0.3f);
    zone.Get<GZoneComponent>().CollisionType = CollisionType::OnStay;
    RunFrames();
    // While staying in contact, the body gets this short duration instead of the zone's own 0.3.
    EXPECT_EQ(heavy.Get<GForceComponent>().Duration, 0.016f);
    RunFrames(5);
    for (Entity body : spared)
        EXPECT_THAT(VelocityOf(body), IsAt(0, 0));
}

} // namespace
} // namespace dravelund

/*
 * Steps entities frame by frame and checks positions and angles, both on the entity and on the
 * scene object that mirrors it. Tags choose whether the object follows the entity or the entity
 * its object. Splines, turns and pops advance once per frame, so durations are written in frames
 * and converted to seconds.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class EntityTransforms : public EcsTest {
protected:
    EntityTransforms() {
        StartGameWorld();
        RunFrames();
    }

    template <class Tag>
    static Transform& GiveObject(Entity entity) {
        entity.Get<Tag>();
        return *entity.Set(RefComponent<Transform>{GameObject::Create("View").GetTransform()}).Reference;
    }

    static float Frames(float count) { return count * Time::Delta(); }

    Vec2 Step() {
        RunFrames();
        return Mover.Get<PositionComponent>().Position();
    }

    // Created before the constructor body starts the world.
    Entity Mover = NewEntityAt({});
};

TEST_F(EntityTransforms, ObjectsFollowChangedEntitiesAndChildrenSortWithTheirParent) {
    Transform& body = GiveObject<DefaultTransformChunkTag>(Mover);
    Mover.Set(PositionComponent({2, 3}, 0.5f));
    Mover.Get<RotationComponent>().SetRadAngle(Pi / 2);
    const Entity child = NewEntityAt({});
    const Transform& hat = GiveObject<DefaultTransformChunkTag>(child);
    SetParent(child, Mover, {1, 4});
    RunFrames(2);
    // z is y plus the height 0.5, hence 3.5.
    EXPECT_EQ(body.Position(), Vec3(2, 3, 3.5f));
    EXPECT_NEAR(body.Angle(), Pi / 2, 1e-5);
    // The offset (1, 4) turned by a quarter is (-4, 1), added to (2, 3). The child's z is 0, not
    // the 4 its own y would suggest.
    EXPECT_THAT(hat.Position(), IsAt(-2, 4));
    EXPECT_NEAR(hat.Position().z, 0, 1e-5);

    // The entity has not changed, so its object is not written again and keeps the position set
    // here. The hat's destroyed object must not disturb the update.
    body.SetPosition({9, 9, 9});
    hat.GetObject().Destroy();
    RunFrames(2);
    EXPECT_THAT(body.Position(), IsAt(9, 9));

    Mover.Destroy();
    RunFrames();
    // Losing the parent leaves the child where it was.
    EXPECT_THAT(child.Get<PositionComponent>().Position(), IsAt(-2, 4));
}

TEST_F(EntityTransforms, AnEntityCanFollowItsObject) {
    GiveObject<PositionFromTransformTag>(Mover).SetPosition({4, 5, 6});
    EXPECT_THAT(Step(), IsAt(4, 5));
}

TEST_F(EntityTransforms, AChainMakesOneStepAtATimeAndRepeatsItsLastDuration) {
    // The first duration belongs to the starting point and is not used, hence the harmless 99. The
    // first leg covers 5 in 2.5 frames: 2, 4, then 5. The half frame left over is not carried into
    // the next leg, which goes 2, then 3. The third leg reuses the duration of 1.5.
    AddMoveSplineComponent(Mover, {{0, 0}, {5, 0}, {5, 3}, {8, 3}}, {99, Frames(2.5f), Frames(1.5f)});
    for (const Vec2& expected : {Vec2(2, 0), {4, 0}, {5, 0}, {5, 2}, {5, 3}, {7, 3}, {8, 3}, {8, 3}})
        EXPECT_THAT(Step(), IsAt(expected.x, expected.y));
    EXPECT_FALSE(Mover.Has<MoveSplineComponent>());

    // A single point gives no leg to travel, so the entity stays put, while a missing duration
    // list is an error.
    AddMoveSplineComponent(Mover, {{-1, -1}}, 1);
    EXPECT_THAT(Step(), IsAt(8, 3));
    EXPECT_THROW(AddMoveSplineComponent(Mover, {{0, 0}, {1, 1}}, std::vector<float>()), Error);
}

TEST_F(EntityTransforms, ATurnTakesTheShortWayAndEndsExactly) {
    const RotationComponent& rotation = Mover.Get<RotationComponent>();
    AddRotationSplineComponent(Mover, {350 * Deg2Rad, 10 * Deg2Rad}, {Frames(2.5f)});
    RunFrames(2);
    // From 350 to 10 the short way is 20 degrees, 8 per frame, so the angle passes 360 before it
    // ends at 10 and not at 370.
    EXPECT_NEAR(rotation.RadAngle() * Rad2Deg, 366, 1e-2);
    RunFrames();
    EXPECT_EQ(rotation.RadAngle(), 10 * Deg2Rad);
}

TEST_F(EntityTransforms, APopArcsToAPointAtItsDistanceInThreeQuartersOfItsTime) {
    Mover.Set(PositionComponent({10, 10}));
    // The full time is 3.6 frames and three quarters of it 2.7, so the third step reaches the end
    // and the fourth changes nothing.
    Mover.Set(ParabolicPopMovementEvent{.Distance = 2, .Duration = Frames(4 * 0.9f)});
    const Vec2 top = Step();
    Step();
    const Vec2 end = Step();
    EXPECT_NEAR(Length(end - Vec2(10)), 2, 1e-4);
    // After one step the body is midway along the ground and raised by the distance, 2.
    EXPECT_THAT(top - (end + Vec2(10)) / 2.0f, IsAt(0, 2));
    EXPECT_EQ(Step(), end);
}

TEST_F(EntityTransforms, OnlyTurningRoundRaisesTheFacingEvent) {
    auto& facing = Mover.Get<FacingDirectionComponent>();
    facing.SetFacingDirection(Mover, FacingDirection::Left);
    EXPECT_TRUE(Mover.Has<UpdateFacingDirectionEvent>());
    RunFrames();
    // Already facing left, so no new event; the first one must have been cleared by the frame for
    // the check to hold.
    facing.SetFacingDirection(Mover, FacingDirection::Left);
    EXPECT_FALSE(Mover.Has<UpdateFacingDirectionEvent>());
}

} // namespace
} // namespace dravelund

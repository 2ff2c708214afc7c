/*
 * Checks plane geometry, easing curves, random offsets, the splitting of an index range and the
 * points of a bounce against worked values. Functions that return a number share one table, in
 * which a failing row is named by its index. Points are compared by their distance, with a small
 * tolerance for rounding.
 */
#include "core/utils/easing.h"
#include "core/utils/math_extensions.h"
#include "core/utils/spline_movement.h"
#include "support/app_test.h"

#include <set>

namespace dravelund {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(Length(actual - expected), 1e-5f) << actual.x << ", " << actual.y;
}

TEST(PlaneMath, AnglesAndCurves) {
    using namespace EasingFunctions;
    // GetAngle answers in degrees, the others in radians, and DirectionToAngle counts from
    // straight down. RadAngleTowards turns the shorter way: from 3.1 towards -3 it goes up through
    // Pi, to 3.2 less a full turn. RoundToDecimal takes a tie to the even digit, 2.5 to 2 and
    // 0.375 to 0.38. GetProgress is not clamped: (8 - 2) / (6 - 2) = 1.5.
    const std::pair<float, float> cases[] = {
        {GetAngle({1, 0}, {0, -3}), 90},
        {GetRadAngle({1, 0}, {-2, 0}), Pi},
        {GetRadAngle({1, 0}, {}), 0},
        {DirectionToAngle({0, -1}), 0},
        {DirectionToAngle({-4, 0}), -Pi / 2},
        {RadAngleTowards(0, Pi / 2, 0.1f), 0.1f},
        {RadAngleTowards(0.05f, 0, 0.1f), -0.05f},
        {RadAngleTowards(3.1f, -3, 0.1f), 3.2f - 2 * Pi},
        // A difference that wraps round to a whole turn is no difference, and turns the positive way.
        {RadAngleTowards(1.0000001f, 1, 0.1f), 1.1000001f},
        {RoundToDecimal(2.5f, 0), 2},
        {RoundToDecimal(0.375f, 2), 0.38f},
        {GetProgress(2, 6, 3), 0.25f},
        {GetProgress(2, 6, 8), 1.5f},
        {GetProgress(6, 2, 3), 0.75f},
        {DefaultEasing(0.5f), 0.96875f},
        {DefaultEasing(1), 1},
        {DefaultEasing(-0.1f), -1},
        {InOutQuint(0.25f), 0.015625f},
        {InOutQuint(0.75f), 0.984375f},
        {EaseOutElastic(0.1f), 1.25f},
        {EaseOutElastic(1), 1},
        {EaseOutCubic(0.5f), 0.875f},
    };
    for (const auto& pair : cases)
        EXPECT_NEAR(pair.first, pair.second, 1e-5) << "case " << &pair - cases;
}

TEST(PlaneMath, Points) {
    // The y value is used for z as well, and a NaN becomes 0.
    EXPECT_EQ(ToVector3({NAN, 3}), Vec3(0, 3, 3));
    ExpectNear(RotatePointAround({2, 1}, {1, 1}, Pi / 2), {1, 2});
    ExpectNear(MoveTowards({}, {3, 4}, 10), {3, 4});
    // A negative step leads away from the target, here by one unit along (0.6, 0.8). A step that
    // is too long, as above, stops on the target.
    ExpectNear(MoveTowards({}, {3, 4}, -1), {-0.6f, -0.8f});
    // Equal points have no direction, and dividing by their distance of 0 would give NaN.
    ExpectNear(MoveTowards({1, 1}, {1, 1}, 1), {1, 1});
    ExpectNear(GetClosestPointBorder({0, 0, 4, 2}, {9, 1}), {4, 1});
    // An empty span divides by zero, so a caller has to rule it out or handle the result.
    EXPECT_FALSE(std::isfinite(GetProgress(3, 3, 1)));
}

TEST(PlaneMath, ASignedOffsetKeepsEachAxisInRangeOnEitherSide) {
    std::set<std::pair<bool, bool>> sides;
    for (int draw = 0; draw < 200; ++draw) {
        const Vec2 offset = RandomSignedOffset(1, 2);
        for (const float axis : {offset.x, offset.y}) {
            EXPECT_GE(std::abs(axis), 1);
            EXPECT_LE(std::abs(axis), 2);
        }
        sides.insert({offset.x > 0, offset.y > 0});
    }
    // Two signs on each of two axes make four combinations.
    EXPECT_EQ(sides.size(), 4u);
}

TEST(PlaneMath, SplitInParts) {
    // The arguments are a count, a number of parts and a part number that wraps round. Ten in
    // three parts makes parts of 4, and number 4 wraps to part 1, which is 4 to 7 inclusive.
    EXPECT_EQ(SplitInParts(10, 3, 4), IndexRange(4, 7));
    // With fewer elements than parts, the whole range is given.
    EXPECT_EQ(SplitInParts(2, 5, 3), IndexRange(0, 1));
    // Parts of 3 use up nine elements before the last part, whose end then lies before its start,
    // so that a loop over it does nothing.
    EXPECT_EQ(SplitInParts(9, 4, 3), IndexRange(9, 8));
}

TEST(PlaneMath, ABounceIsTwoArcs) {
    // Four steps make five points. Half of the way goes to an arc of height 2, the rest to one of
    // height 1; with a share of 0, as below, the second arc takes the whole way.
    EXPECT_THAT(SplineMovement::CalculateSplinePositions({}, {4, 0}, 2, 1, 4, 0.5f),
                testing::ElementsAre(Vec2(), Vec2(1, 2), Vec2(2, 0), Vec2(3, 1), Vec2(4, 0)));
    EXPECT_THAT(SplineMovement::CalculateSplinePositions({}, {4, 0}, 2, 1, 2, 0),
                testing::ElementsAre(Vec2(), Vec2(2, 1), Vec2(4, 0)));
}

} // namespace
} // namespace dravelund

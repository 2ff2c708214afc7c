/*
 * Checks routines that carry a value from start to end over time: bare progress, whole numbers,
 * and tweens of transforms and sprites. The fixture makes each frame a quarter of a second, so a
 * tween of one second passes through 0, 0.25, 0.5, 0.75 and 1, which a float holds exactly.
 */
#include "core/utils/tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class Tweens : public AppTest {
protected:
    Tweens() { TestClock->SetStep(0.25); }

    std::vector<float> Seen;
    const std::function<void(float)> See = [this](float value) { Seen.push_back(value); };
};

TEST_F(Tweens, ProgressRunsOnceAFrameToExactlyItsEnd) {
    Await(TweenExtensions::Progress(1, See));
    EXPECT_THAT(std::exchange(Seen, {}), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    // With no duration the routine ends inside StartRoutine, after a single call with its final
    // value, 0.
    EXPECT_FALSE(StartRoutine(TweenExtensions::ReverseProgress(0, See)).IsRunning());
    EXPECT_THAT(Seen, ElementsAre(0));
}

TEST_F(Tweens, CountsRoundDownAndEndOnAmountsThatAFloatCannotHold) {
    std::vector<int> counts;
    const auto count = [&](int value) { counts.push_back(value); };
    Await(OrsikTweenExtensions::DoInt(10, 0, 1, count));
    // The exact values are 10, 7.5, 5, 2.5 and 0.
    EXPECT_THAT(counts, ElementsAre(10, 7, 5, 2, 0));
    Await(OrsikTweenExtensions::DoInt(0, 123'456'789, 1, count));
    // The nearest float is 123,456,792, so the last call has to pass the given end itself and not
    // a computed one.
    EXPECT_EQ(counts.back(), 123'456'789);
}

TEST_F(Tweens, TheStartIsReadOnStartingAndStoppingLeavesTheValue) {
    const Ref sprite = GameObject::Create("Ember").AddComponent<SpriteRenderer>();
    Transform& transform = sprite->GetTransform();
    // The tweens are made before the starting values below are set. If they read their start here,
    // Move would set out from 0 and not from 4.
    Routine tweens[] = {TweenExtensions::Move(transform, {8, 0, 0}, 1), TweenExtensions::Scale(transform, Vec3(4), 1),
                        OrsikTweenExtensions::Rotate(transform, RotationZ(2), 1),
                        OrsikTweenExtensions::DoFade(sprite, 0, 1)};
    transform.SetPosition({4, 0, 0});
    transform.SetLocalScale(2);
    transform.SetAngle(1);
    sprite->SetColor({1, 0, 0, 0.5f});

    for (Routine& tween : tweens)
        StartRoutine(std::move(tween));
    // Starting shows progress 0 and two frames bring it to 0.5: halfway from 4 to 8, from 2 to 4,
    // from 1 to 2, and from an alpha of 0.5 to 0. The four frames after the stop must change
    // nothing.
    RunFrames(2);
    StopAllRoutines();
    RunFrames(4);
    EXPECT_EQ(transform.Position(), Vec3(6, 0, 0));
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
    EXPECT_NEAR(transform.Angle(), 1.5f, 1e-5);
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 0.25f));
}

} // namespace
} // namespace dravelund

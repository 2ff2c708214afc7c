/*
 * Plays authored timelines with a coarse clock and checks where time, markers and tracks land. The
 * content declares markers, clips and keys; the tests instantiate it, advance the clock and read
 * the pose and the weight that WeightTrack keeps. Steps of 0.3 second do not hit times such as 1,
 * 2 or 4, so landing on them exactly shows that the director can stop within a step.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/timeline/animator.h"
#include "engine/timeline/clip_track.h"
#include "engine/timeline/playable_director.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

struct WeightTrack : ClipTrack<TimelineClip> {
    void Apply(const TimelineClip&, float weight) override { Weight = weight; }
    // Starts outside the range of a weight, to tell a track never applied from one applied at 0.
    float Weight = -1;
};

class TimelineTest : public AppTest {
protected:
    TimelineTest() {
        TestClock->SetStep(0.3);
        Types::Add<WeightTrack>();
        WriteContent("test/timelines", R"(
story:
  components:
    - PlayableDirector:
        markers: [{time: 2, call: /:Pause}, {time: 1, call: /:Pause}, {time: 1, call: Flag:Activate}]
    - WeightTrack: {clips: [{start: 0.5, duration: 1, easeIn: 1}]}
  children:
    Flag: {active: false}
    Panel:
      components:
        - SpriteRenderer: {}
        - ActivationTrack: {from: 1.5}
        - KeyedTrack: {position: {0: [0, 0], 4: [8, 4]}, rotation: {1: 0, 3: 90}, color: {1: "#000000", 3: "#ffffff"}}
hint:
  components:
    - Animator: {parameters: [Slide, Grow]}
    - KeyedTrack#slide: {state: Slide, position: [[0, 0], [10, 0]]}
    - KeyedTrack#grow: {state: Grow, scale: [1, 2]}
)");
    }
};

TEST_F(TimelineTest, MarkersStopItOnTheSpotAndAreCalledOnce) {
    const auto director = Instantiate(LoadTemplate<PlayableDirector>("test/timelines/story"));
    const GameObject& panel = *director->GetObject().Find("Panel");
    RunSeconds(3);
    EXPECT_EQ(director->CurrentTime(), 1);
    EXPECT_TRUE(director->GetObject().Find("Flag")->ActiveSelf());
    EXPECT_FALSE(panel.ActiveSelf());
    // At time 1 the clip is 0.5 into its ease of 1.
    EXPECT_FLOAT_EQ(director->GetComponent<WeightTrack>()->Weight, 0.5f);

    director->Play();
    RunSeconds(3);
    EXPECT_TRUE(panel.ActiveSelf());
    // The marker at 2 has stopped it: halfway to the position key at 4, and halfway between 1 and
    // 3 for the turn and the colour.
    EXPECT_EQ(panel.GetTransform().Position2D(), Vec2(4, 2));
    EXPECT_NEAR(panel.GetTransform().Angle() * Rad2Deg, 45, 1e-3f);
    EXPECT_FLOAT_EQ(panel.GetComponent<SpriteRenderer>()->GetColor().R, 0.5f);

    director->Play();
    RunSeconds(3);
    EXPECT_FALSE(director->IsPlaying());
    // The last position key, at 4, is where the timeline ends.
    EXPECT_EQ(director->CurrentTime(), 4);
}

TEST_F(TimelineTest, AJumpFinishesEarlierClipsAndSkipsMarkers) {
    const auto director = Instantiate(LoadTemplate<PlayableDirector>("test/timelines/story"));
    director->SetTime(2);
    // The clip ended at 1.5, so a jump from the start to 2 must leave it at its final weight.
    EXPECT_EQ(director->GetComponent<WeightTrack>()->Weight, 1);
    RunFrames();
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_FALSE(director->GetObject().Find("Flag")->ActiveSelf());
}

TEST_F(TimelineTest, TheAnimatorLoopsTheStateOfItsTrueParameter) {
    const auto animator = Instantiate(LoadTemplate<Animator>("test/timelines/hint"));
    const Transform& pose = animator->GetTransform();
    animator->SetBool("Slide", true);
    RunFrames(5);
    // The first frame enters the state at time 0 and four more make 1.2 seconds, which wraps to
    // 0.2 in the one second loop: x is 2.
    EXPECT_NEAR(pose.Position().x, 2, 1e-4f);
    EXPECT_EQ(pose.LocalScale().x, 1);

    animator->SetBool("Grow", true);
    animator->SetBool("Slide", false);
    RunFrames(2);
    // Grow has no position keys, so Slide's last pose stays; the second frame of Grow is at 0.3.
    EXPECT_NEAR(pose.Position().x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(pose.LocalScale().x, 1.3f);
    EXPECT_THAT(ErrorOf([&] { animator->SetBool("Spin", true); }), testing::HasSubstr("Spin"));
}

} // namespace
} // namespace dravelund

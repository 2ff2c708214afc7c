#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "kit/post_processing/lens.h"
#include "support/picture_test.h"

namespace dravelund {
namespace {

using LensPass = PictureTest;

// Where a small white dot lands in the last photograph: the middle of its lit pixels.
Vec2 LitMiddle(const Bitmap& picture) {
    Vec2 sum{};
    int count = 0;
    for (int y = 0; y < picture.Size().y; ++y)
        for (int x = 0; x < picture.Size().x; ++x)
            if (picture.At({x, y}).g > 128) {
                sum += Vec2(x, y) + 0.5f;
                ++count;
            }
    return count ? sum / static_cast<float>(count) : Vec2(-1);
}

// The lens as worked out by the game stands where the shaders draw: a dot near the edges, bent well away from its flat
// place by a strong drain and bulge, is found in the picture where the lens says, at each corner and whichever way the
// drain turns, and so it is with either bend alone.
TEST_F(LensPass, ToldWhereTheShaderDrawsAPointOfThePicture) {
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Drain, active: true, material: {shader: pull_twist, values: {_Pull: 0.05, _Twist: 0.3}}}
  - {name: Lens, active: true, material: {shader: lens, values: {_Horizontal: 0.3, _Vertical: 1, _Power: 2.5}}})");
    Show("  Dot: {scale: 0.3, components: [SpriteRenderer: {sprite: test/white}]}", "{renderer: passes}");
    Screen::SetWindowSize({300, 300});
    ForwardRendererData& passes = *Content::Load<ForwardRendererData>("passes");
    const Material &drain = *passes.FindFeature("Drain")->Look, &bulge = *passes.FindFeature("Lens")->Look;
    const Camera& camera = Find<Camera>("Camera");
    Transform& dot = Find<SpriteRenderer>("Dot").GetTransform();
    struct Case {
        bool Drain, Bulge;
    };
    for (const auto [drains, bulges] : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        passes.FindFeature("Drain")->Active = drains;
        passes.FindFeature("Lens")->Active = bulges;
        // The drain's turn swings with time: the first moment turns it one way, the second the other.
        for (const double seconds : {6.0, 19.0}) {
            RunSeconds(std::max(0.0, seconds - Time::PreciseNow()));
            for (const Vec2& place : {Vec2(3.2f, -3.4f), Vec2(-3.4f, 3.1f), Vec2(0, -3.9f), Vec2(3.9f, 1.f)}) {
                dot.SetPosition(Vec3(place, 0));
                Photograph();
                const Vec2 flat(camera.WorldToScreenPoint(Vec3(place, 0)));
                const Lens lens(drains ? &drain : nullptr, bulges ? &bulge : nullptr, Time::Now());
                const Vec2 told = lens.Drawn(flat / 300.f) * 300.f;
                const Vec2 found = LitMiddle(Picture);
                EXPECT_GT(glm::distance(flat, found), 3)
                    << "the lens bends it far enough to tell, at " << place.x << ", " << place.y;
                EXPECT_LT(glm::distance(told, found), 1.5f)
                    << drains << bulges << " at " << place.x << ", " << place.y << " after " << seconds << " s: told "
                    << told.x << ", " << told.y << ", drawn " << found.x << ", " << found.y;
            }
        }
    }
}

// The run's camera draws the drain as a pass of its own, first of all and on every frame, so that it bends the picture
// whatever the other passes do: with all of them off, a dot near a corner is still drawn further out, where the drain
// alone puts it.
TEST_F(LensPass, TheRunDrawsTheDrainFirstAndOnItsOwn) {
    Show("  Dot: {scale: 0.3, components: [SpriteRenderer: {sprite: test/white}]}",
         "{renderer: presentation/camera/passes}");
    Screen::SetWindowSize({300, 300});
    ForwardRendererData& passes = *Content::Load<ForwardRendererData>("presentation/camera/passes");
    const RendererFeature* drain = passes.FindFeature("PullTwistRendererFeature");
    ASSERT_NE(drain, nullptr);
    EXPECT_EQ(drain, &passes.Features.front());
    EXPECT_TRUE(drain->IsShown());
    for (RendererFeature& pass : passes.Features)
        pass.Active = &pass == drain;
    const Vec2 place(-3.9f, 3.9f);
    Find<SpriteRenderer>("Dot").GetTransform().SetPosition(Vec3(place, 0));
    Photograph();
    const Vec2 flat(Find<Camera>("Camera").WorldToScreenPoint(Vec3(place, 0)));
    const Vec2 told = Lens(&*drain->Look, nullptr, Time::Now()).Drawn(flat / 300.f) * 300.f;
    EXPECT_GT(glm::distance(LitMiddle(Picture), flat), 3);
    EXPECT_LT(glm::distance(LitMiddle(Picture), told), 1.5f);
}

} // namespace
} // namespace dravelund

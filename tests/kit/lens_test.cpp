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

// The lens as worked out by the game stands where the shader draws: a dot near the edges, bent well away from its flat
// place by a strong lens, is found in the picture where the lens says, at each corner and whichever way the drain
// turns.
TEST_F(LensPass, ToldWhereTheShaderDrawsAPointOfThePicture) {
    WriteContent("passes", R"(
type: ForwardRendererData
features:
  - {name: Lens, active: true,
     material: {shader: lens, values: {_Horizontal: 0.3, _Vertical: 1, _Power: 2.5, _Pull: 0.05, _Twist: 0.3}}})");
    Show("  Dot: {scale: 0.3, components: [SpriteRenderer: {sprite: test/white}]}", "{renderer: passes}");
    Screen::SetWindowSize({300, 300});
    const Material& look = *Content::Load<ForwardRendererData>("passes")->FindFeature("Lens")->Look;
    const Camera& camera = Find<Camera>("Camera");
    Transform& dot = Find<SpriteRenderer>("Dot").GetTransform();
    // The drain's turn swings with time: the first moment turns it one way, the second the other.
    for (const double seconds : {6.0, 19.0}) {
        RunSeconds(seconds - Time::PreciseNow());
        for (const Vec2& place : {Vec2(3.2f, -3.4f), Vec2(-3.4f, 3.1f), Vec2(0, -3.9f), Vec2(3.9f, 1.f)}) {
            dot.SetPosition(Vec3(place, 0));
            Photograph();
            const Vec2 flat(camera.WorldToScreenPoint(Vec3(place, 0)));
            const Vec2 told = Lens(look, Time::Now()).Drawn(flat / 300.f) * 300.f;
            const Vec2 found = LitMiddle(Picture);
            EXPECT_GT(glm::distance(flat, found), 6)
                << "the lens bends it far enough to tell, at " << place.x << ", " << place.y;
            EXPECT_LT(glm::distance(told, found), 1.5f)
                << "at " << place.x << ", " << place.y << " after " << seconds << " s: told " << told.x << ", "
                << told.y << ", drawn " << found.x << ", " << found.y;
        }
    }
}

} // namespace
} // namespace dravelund

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "kit/vfx/capture_effects.h"
#include "support/picture_test.h"

namespace dravelund {
namespace {

class CaptureEffects : public PictureTest {
protected:
    // A lens two units across over the corners, whose eye sees them from beside the main camera's view.
    void ShowBlackHole() {
        Show(R"(
  Model: {position: [-3, 0], scale: 2, components: [SpriteRenderer: {sprite: test/corners}]}
  Hole:
    position: [-3, 0]
    components: [BlackHoleEffectController: {camera: Eye, renderer: Lens, resolution: 16}]
    children:
      Eye: {position: [0, 0, -10], components: [Camera: {enabled: false}]}
      Lens:
        position: [6, 0, -1]
        components: [SpriteRenderer: {sprite: test/white, material: {shader: black_hole}}])");
    }

    Vec2i TextureSize() { return Find<SpriteRenderer>("Hole/Lens").OwnMaterial().GetTexture("_MainTex")->Size(); }
};

TEST_F(CaptureEffects, ABlackHoleShowsWhatIsUnderItAndRemakesItsTextureOnlyForAClearlyNewSize) {
    ShowBlackHole();
    auto& hole = Find<BlackHoleEffectController>("Hole");
    hole.Initialize(2);
    EXPECT_EQ(TextureSize(), Vec2i(32));
    hole.Initialize(2.05f);
    EXPECT_EQ(TextureSize(), Vec2i(32));
    hole.Initialize(2.2f);
    EXPECT_EQ(TextureSize(), Vec2i(35));

    hole.Initialize(2);
    Photograph();
    Photograph();
    // At a power of 1 the lens, two units across at (3, 0), shows the corners as they are.
    EXPECT_EQ(ColorsAt({{2.6f, 0.6f}, {3.4f, 0.6f}, {2.6f, -0.6f}}), "RGB");
}

// A floating number or the hero over a vortex would otherwise be turned about in its picture, upside down.
TEST_F(CaptureEffects, ALensShowsOnlyWhatIsDrawnBeneathIt) {
    Show(R"(
  Model: {position: [-3, 0], scale: 2, components: [SpriteRenderer: {sprite: test/corners}]}
  Hero: {position: [-3.4, 0.6], scale: 0.4, components: [SpriteRenderer: {sprite: test/white, sortingLayer: MainHero}]}
  Number: {position: [-2.6, 0.6], scale: 0.4, components: [SpriteRenderer: {sprite: test/white, sortingLayer: Overlay}]}
  Zone: {position: [-3.4, -0.6], scale: 0.4, components: [SpriteRenderer: {sprite: test/white, sortingOrder: 5}]}
  Hole:
    position: [-3, 0]
    components: [BlackHoleEffectController: {camera: Eye, renderer: Lens, resolution: 16}]
    children:
      Eye: {position: [0, 0, -10], components: [Camera: {enabled: false}]}
      Lens:
        position: [6, 0, -1]
        components:
          - SpriteRenderer: {sprite: test/white, sortingLayer: Foreground, material: {shader: black_hole}})");
    Find<BlackHoleEffectController>("Hole").Initialize(2);
    Photograph();
    Photograph();
    EXPECT_EQ(ColorsAt({{-3.4f, 0.6f}, {-2.6f, 0.6f}, {-3.4f, -0.6f}}), "WWW");
    EXPECT_EQ(ColorsAt({{2.6f, 0.6f}, {3.4f, 0.6f}, {2.6f, -0.6f}}), "RGW");
}

TEST_F(CaptureEffects, ATwistOfNoDurationGivesItsEndAtOnce) {
    std::vector<float> shares;
    StartRoutine(TwistEffectController::Progress(0, [&](float share) { shares.push_back(share); }));
    RunFrames(2);
    EXPECT_EQ(shares, std::vector<float>{1});
}

// The quad turns the positive way about the view axis, 15 degrees a second at the full share.
TEST_F(CaptureEffects, ATwistTurnsItsLensTheWayOfRisingAngles) {
    Show(R"(
  Vortex:
    components: [TwistEffectController: {camera: Eye, renderer: Lens, resolution: 16}]
    children:
      Eye: {position: [0, 0, -10], components: [Camera: {enabled: false}]}
      Lens: {components: [SpriteRenderer: {sprite: test/white, material: {shader: twist}}]})");
    const Transform& lens = Find<SpriteRenderer>("Vortex/Lens").GetTransform();
    Find<TwistEffectController>("Vortex").Expand(2, 0.5f, 1);
    RunFrames(30);
    EXPECT_GT(lens.LocalAngle(), 0);
    EXPECT_LT(lens.LocalAngle(), 15 * Deg2Rad);
}

} // namespace
} // namespace dravelund

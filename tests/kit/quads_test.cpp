/*
 * Puts quads into a small game world and checks how they are placed, animated, coloured and
 * released. The systems carry an entity's position, scale, facing, colour and current picture into
 * a slot of a render group, and the entity's RenderQuad holds the index of that slot. Tests
 * therefore change components, run frames, and only then read the slot or count what reaches the
 * draw list. The renderer is reached through static calls, so it is set up before each test's
 * world. The last tests turn to the clips themselves and to colour transitions.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/motion_components.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/feedback/lerp_color_system.h"
#include "gameplay/feedback/mark_render_quad_transform_dirty_system.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/animation_module.h"
#include "kit/animation/sheet_animator.h"
#include "kit/quads/quad_renderer.h"
#include "kit/quads/render_group.h"
#include "kit/quads/render_quads_module.h"
#include "kit/vfx_data.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

class Quads : public EcsTest {
protected:
    // The renderer gets its data before the world starts, since the world's systems work through
    // it.
    Quads() {
        QuadRenderer::SetupRenderer(*Content::Load<VfxData>("presentation/vfx"));
        // As in the game, the marks are taken before the frame clears them.
        StartGameWorld(
            [](SystemList& systems) {
                AddModule(systems, RenderQuadsModule());
                AddModule(systems, AnimationModuleInjector());
                systems.Add<LerpColorSystem>();
            },
            {}, [](SystemList& systems) { systems.Add<MarkRenderQuadTransformDirtySystem>(); });
    }

    // Get with its result unused is called to add the component. The quad has no slot to read
    // until frames have run.
    Entity NewQuad(Vec2 position = {}) {
        const Entity entity = NewEntityAt(position);
        entity.Get<CharactersRenderGroupTag>();
        entity.Get<ScaleComponent>().SetScale(1);
        entity.Get<ColorComponent>().SetColor(Color::White);
        QuadRenderer::SetupUV(entity.Get<RenderQuad>(), Imp, 1);
        return entity;
    }

    // Valid only once the quad has been given a slot, so frames must have run since it was made.
    static const QuadInstance& SlotOf(Entity entity) {
        return QuadRenderer::CharactersRenderGroup().Slots()[entity.Get<RenderQuad>().AllocatedQuadIdx];
    }

    // Counts what is really drawn. The size of Slots also takes in the free places: it stays at
    // 150 when only one quad is left.
    static std::size_t DrawnCount() {
        DrawList list;
        list.Begin(Rect::Around({}, Vec2(100)));
        Display::DrawingWorld().Raise(list);
        list.Finish();
        return list.Quads().size();
    }

    const AssetRef<Sprite> Imp = Content::Load<Sprite>("art/enemies/imp");
};

TEST_F(Quads, StandOnTheirPivotsAndSortByTheirFeet) {
    // 32 by 64 pixels at 32 to the unit make a quad of 1 by 2 units, the size expected of the
    // plain one.
    Sprite sprite(Imp->SharedAtlas(), {.TextureRect = {0, 0, 32, 64}, .PixelsPerUnit = 32});
    const Entity plain = NewQuad({10, 5}), flipped = NewQuad({10, 5}), turned = NewQuad({10, 5});
    for (const Entity entity : {plain, flipped, turned})
        QuadRenderer::SetupUV(entity.Get<RenderQuad>(), sprite, entity == flipped ? 2 : 1);
    flipped.Get<FacingDirectionComponent>().SetFacingDirection(flipped, FacingDirection::Left);
    flipped.Get<PositionComponent>().SetDepthOffset(-3);
    turned.Get<RenderQuad>().Rotation = 90 * Deg2Rad;
    RunFrames(2);

    // The entity stands at the lower left corner, so the centre is half a size away: 10 + 0.5 and
    // 5 + 1. The depth is the entity's own y, 5, and not that of the centre, which is what sorts
    // quads by their feet.
    EXPECT_EQ(SlotOf(plain).Position, Vec3(10.5, 6, 5));
    EXPECT_EQ(SlotOf(plain).Size, Vec2(1, 2));
    // Drawn at twice the size and facing left, the centre lies on the other side of the pivot, 10
    // - 1 = 9, and still above it, 5 + 2 = 7. The depth offset takes 3 from the y of 5. The
    // mirroring shows as a negative size.
    EXPECT_EQ(SlotOf(flipped).Position, Vec3(9, 7, 2));
    EXPECT_EQ(SlotOf(flipped).Size, Vec2(-2, -4));
    // A turned quad turns about its centre, which stands where the unturned one's does.
    EXPECT_EQ(SlotOf(turned).Position, Vec3(10.5, 6, 5));
    EXPECT_EQ(SlotOf(turned).Rotation, 90 * Deg2Rad);
}

// The pivot is moved unmarked, so the slot tells whether the quad was placed again.
TEST_F(Quads, AScaledQuadIsPlacedOnceAfterEachChangeOfItsScale) {
    const Entity still = NewQuad({10, 5});
    RunFrames(2);
    float placed = SlotOf(still).Position.x;
    for (const float scale : {2.0f, 1.0f}) {
        still.Get<RenderQuad>().PivotOffset.x -= 1;
        RunFrames(3);
        EXPECT_EQ(SlotOf(still).Position.x, placed) << "placed again though nothing changed";
        still.Get<ScaleComponent>().SetScale(scale);
        RunFrames(2);
        // The centre moves by 1 each time, just what the pivot was shifted by, at scale 2 as at
        // scale 1.
        EXPECT_EQ(SlotOf(still).Position.x, placed += 1) << "not placed after a change of scale";
    }

    const Entity animated = NewQuad();
    animated.Set(CharacterAnimatorComponent{CharacterAnimations::OfFigure(*Imp)});
    animated.Set(VelocityComponent{});
    animated.Get<SheetAnimationComponent>();
    RunFrames(2);
    // The animation goes on changing the picture while the scale changes, so the size is compared
    // with twice that of whichever picture the slot holds by then.
    animated.Get<ScaleComponent>().SetScale(2);
    RunSeconds(0.2);
    EXPECT_EQ(SlotOf(animated).Size, SlotOf(animated).Image->Bounds().Size() * 2.0f);
}

// Changed between frames, as a routine changes it: after every system, and nothing changes it after. It is then drawn
// as one that was made so.
TEST_F(Quads, AStillQuadFollowsALateMoveOrTurn) {
    const std::pair<const char*, std::function<void(Entity)>> changes[] = {
        {"move", [](Entity quad) { quad.Get<PositionComponent>().SetPosition({12, 5}); }},
        {"turn",
         [](Entity quad) { quad.Get<FacingDirectionComponent>().SetFacingDirection(quad, FacingDirection::Left); }},
    };
    for (const auto& [name, change] : changes) {
        const Entity still = NewQuad({10, 5});
        // Added before the first frames, so that the later turn changes a component that is
        // already there.
        still.Get<FacingDirectionComponent>();
        RunFrames(3);
        change(still);
        // Made and changed with no frame in between, so it is first placed in its final state and
        // serves as the measure for the one that was already drawn.
        const Entity made = NewQuad({10, 5});
        change(made);
        RunFrames(3);
        EXPECT_EQ(SlotOf(still).Position, SlotOf(made).Position) << name;
        EXPECT_EQ(SlotOf(still).Size, SlotOf(made).Size) << name;
    }
}

// The group begins with 150 slots, and the 151st quad doubles it. Drawing 151 shows that the
// earlier quads found their way into the larger group.
TEST_F(Quads, AllComeBackAfterTheGroupGrows) {
    for (int i = 0; i < 150; ++i)
        NewQuad();
    RunFrames(2);
    EXPECT_EQ(QuadRenderer::CharactersRenderGroup().Slots().size(), 150);
    NewQuad();
    RunFrames(2);
    EXPECT_EQ(QuadRenderer::CharactersRenderGroup().Slots().size(), 300);
    EXPECT_EQ(DrawnCount(), 151);
    // Switching the renderer off empties the drawing, though the quads live on.
    QuadRenderer::SetRendererEnabled(false);
    EXPECT_EQ(DrawnCount(), 0);
}

// Three ways to go: by the event, as the child of a parent that has it, and by a direct Destroy.
// The 160 rounds make 480 quads, so a slot lost even once in each round would use up the 150 and
// make the group grow.
TEST_F(Quads, GiveUpTheirSlotsHoweverTheyAreDestroyed) {
    NewQuad();
    for (int round = 0; round < 160; ++round) {
        const Entity parent = NewQuad(), child = NewQuad(), unannounced = NewQuad();
        SetParent(child, parent, {});
        RunFrames(2);
        // The first quad, which outlives all the rounds, and the three of this round.
        if (round == 0) EXPECT_EQ(DrawnCount(), 4);
        parent.Get<DestroyEntityEvent>();
        unannounced.Destroy();
        RunFrames();
    }
    EXPECT_EQ(DrawnCount(), 1);
    EXPECT_EQ(QuadRenderer::CharactersRenderGroup().Slots().size(), 150);
}

TEST_F(Quads, AFreedSlotLosesItsAreaAndKeepsItsPictureAndGlow) {
    const Entity gone = NewQuad({10, 5});
    gone.Get<ColorComponent>().SetPower(3);
    RunFrames(2);
    // The index has to be kept now, because the entity that holds it is about to go.
    const int slot = gone.Get<RenderQuad>().AllocatedQuadIdx;
    gone.Get<DestroyEntityEvent>();
    RunFrames();
    EXPECT_EQ(DrawnCount(), 0);

    // The picture and the glow stay in a freed slot; with no size left, it draws nothing.
    const QuadInstance& freed = QuadRenderer::CharactersRenderGroup().Slots()[slot];
    EXPECT_EQ(freed.Image, Imp.Get());
    EXPECT_EQ(freed.Emission, 3);
    EXPECT_EQ(freed.Size, Vec2());
    EXPECT_EQ(freed.Position, Vec3());
    EXPECT_EQ(freed.Rotation, 0);
    EXPECT_EQ(freed.Tint, Color(1, 0, 0, 0));
}

TEST_F(Quads, CharactersIdleOrMoveAndEachFrameKeepsItsOwnSize) {
    const AssetRef<CharacterAnimations> animations = CharacterAnimations::OfFigure(*Imp);
    const Entity imp = NewQuad();
    imp.Set(CharacterAnimatorComponent{animations});
    const auto& sheet = imp.Get<SheetAnimationComponent>();
    // The sign does not matter, only the speed: 0.06 is enough to count as moving and 0.05 is not,
    // so the limit lies between them.
    imp.Set(VelocityComponent{{0, -0.06f}});
    RunFrames();
    EXPECT_EQ(sheet.CurrentAnimation(), &animations->MoveAnimation()->Animation());
    imp.Set(VelocityComponent{{0.05f, 0}});
    RunFrames();
    EXPECT_EQ(sheet.CurrentAnimation(), &animations->IdleAnimation()->Animation());

    imp.Set(VelocityComponent{});
    // The animator chooses clips by speed, so it is switched off to leave the death clip in place.
    imp.Get<CharacterAnimatorComponent>().Enabled = false;
    SwitchCurrentAnimation(imp.Get<SheetAnimationComponent>(), animations->DeathAnimation());
    // Long enough for the clip to reach its end, where it holds its last frame. The size must be
    // that frame's own and not the one of the picture the quad was set up with.
    RunSeconds(2);
    const AssetRef<Sprite> last = animations->DeathAnimation()->Animation().Frames.back();
    EXPECT_EQ(SlotOf(imp).Image, last.Get());
    EXPECT_EQ(SlotOf(imp).Size, last->Bounds().Size());
}

TEST_F(Quads, TemplatesAnimateFromTheNameOfAFigure) {
    WriteContent("test/blast", R"(
        components:
          - GameEntity
          - TransformComponentProvider
          - RenderQuadComponentProvider
          - RenderQuadSheetAnimator: {animations: art/effects/explosion, startAnimation: Explosion}
          - SpriteRenderer
          - SheetAnimator: {animations: art/enemies/imp, startAnimation: Move})");
    // The template has two animators: one drives a quad in the effects group, the other the sprite
    // of the object's own renderer, and each finds its clips by the name of a figure.
    const auto animator = Instantiate(LoadTemplate<SheetAnimator>("test/blast"));
    RunFrames();
    EXPECT_EQ(QuadRenderer::EffectsRenderGroup().Slots()[0].Image->Address(), "art/effects/explosion/Explosion/0");
    EXPECT_EQ(animator->SpriteRenderer()->GetSprite()->Address(), "art/enemies/imp/Move/1");
    // While paused it keeps its frame, so the same picture is expected 0.2 seconds later.
    animator->Pause();
    RunSeconds(0.2);
    EXPECT_EQ(animator->SpriteRenderer()->GetSprite()->Address(), "art/enemies/imp/Move/1");
    EXPECT_EQ(ErrorOf([&] { animator->SetAnimation("Fly"); }),
              "Animation Fly doesn't exists in animations dict. blast");

    // Deactivating the object must also take its entity out of the world.
    animator->GetObject().SetActive(false);
    RunFrames();
    EXPECT_EQ(Game->EntityCount(), 0);
}

TEST_F(Quads, AClipIsOneAssetHoweverItIsNamed) {
    // Three ways to name a clip: by the figure, which gives the clip that fits the field, by the
    // clip's own path, or written out in place. The first two must lead to the assets that the
    // figure itself has.
    WriteContent("test/sets", R"(
        mixed: {type: CharacterAnimations, idleAnimationSo: art/enemies/imp, moveAnimationSo: art/enemies/imp/Move,
                deathAnimationSo: {preview: art/loot/gem, frames: [art/loot/gem, art/loot/key], frameRate: 4}}
        wrong: {type: CharacterAnimations, idleAnimationSo: art/enemies/imp/Fly})");
    const auto mixed = Content::Load<CharacterAnimations>("test/sets/mixed"),
               whole = CharacterAnimations::OfFigure(*Imp);
    EXPECT_EQ(mixed->IdleAnimation(), whole->IdleAnimation());
    EXPECT_EQ(mixed->MoveAnimation(), whole->MoveAnimation());
    // Two frames at 4 to the second last 0.5 seconds.
    EXPECT_EQ(mixed->DeathAnimation()->Animation().Duration(), 0.5f);
    // The text opens with a line break, so its first line is empty and the wrong entry stands on
    // the fourth.
    EXPECT_THAT(ErrorOf([] { Content::LoadAny("test/sets/wrong"); }), HasSubstr("sets.yaml:4: idleAnimationSo"));
}

TEST_F(Quads, SheetsWrapOrHoldTheirLastFrame) {
    // A frame lasts 0.1 seconds and a step is 0.06, so the 7 steps cover 0.42 and change the frame
    // four times. The time left over must be carried on: were it dropped, each change would take
    // two steps and only three would fit. Without looping, Advance still reports its steps at the
    // last frame, hence the repeated 2.
    for (const auto& [loop, expected] : {std::pair(true, "1201"), std::pair(false, "1222")}) {
        const SheetAnimation animation{{Imp, Imp, Imp}, 10, loop};
        SheetAnimationComponent sheet;
        std::string shown;
        for (int step = 0; step < 7; ++step) {
            // Only the first call switches. Asking again for the running animation must not
            // restart it, or it would never leave its first frame.
            EXPECT_EQ(sheet.SwitchCurrentAnimation(animation), step == 0);
            if (sheet.Advance(0.06f)) shown += std::to_string(sheet.CurrentFrame);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Quads, AColourTransitionWaitsRunsAndGoes) {
    const Entity slow = NewQuad(), instant = NewQuad();
    slow.Set(LerpColorComponent{Color::Black, Color::White, 1, 5, 0.5f, 1});
    instant.Set(LerpColorComponent{.TargetColor = Color::Black});
    RunFrames();
    // Still in its wait, the slow quad keeps the white it was made with.
    EXPECT_EQ(slow.Get<ColorComponent>().Color(), Color::White);
    // With neither wait nor duration given, the transition is over within one frame and its
    // component is gone.
    EXPECT_EQ(instant.Get<ColorComponent>().Color(), Color::Black);
    EXPECT_FALSE(instant.Has<LerpColorComponent>());
    RunSeconds(1);
    // After 0.5 seconds of waiting, half of the 1 second transition has passed, so the power is
    // half way from 1 to 5. The tolerance takes up the frame that ran before.
    EXPECT_NEAR(slow.Get<ColorComponent>().Power(), 3, 0.2);
    RunSeconds(0.6);
    // By now about 1.6 seconds have passed, more than the 1.5 of wait and transition together, so
    // the power stands exactly at its end and the component has been removed.
    EXPECT_EQ(slow.Get<ColorComponent>().Power(), 5);
    EXPECT_FALSE(slow.Has<LerpColorComponent>());
}

} // namespace
} // namespace dravelund

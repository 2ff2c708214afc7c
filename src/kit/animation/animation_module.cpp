/*
 * Picks idle or move for characters by their velocity, and puts the frames that are due on sprite
 * renderers and quads. Both systems work on the entity's SheetAnimationComponent: the first, which
 * is added first, switches its animation, and the second steps it. Here NextTime alone decides
 * when a frame is due; the component's own time sum is not read.
 */
#include "kit/animation/animation_module.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/render/sprite_renderer.h"
#include "kit/animation/animation_components.h"
#include "kit/quads/quad_renderer.h"

namespace dravelund {
namespace {

class CharacterAnimatorSystem : public System {
public:
    void Run() override {
        for (auto [entity, animator, sheet, motion] : ChunkIterate(_filter, 8)) {
            if (!animator.Enabled) continue;
            // Each axis is tested alone: (0.04, 0.04) idles, though its length is about 0.057.
            animator.IsMoving = std::abs(motion.Velocity.x) > _velocityThresholdForMoveAnimation ||
                                std::abs(motion.Velocity.y) > _velocityThresholdForMoveAnimation;
            const CharacterAnimations& animations = *animator.Animations;
            // Asking for the current animation changes nothing, so doing this each turn does not
            // restart it.
            SwitchCurrentAnimation(sheet, animator.IsMoving ? animations.MoveAnimation() : animations.IdleAnimation());
        }
    }

private:
    const float _velocityThresholdForMoveAnimation = 0.05f; // world units a second

    Filter<CharacterAnimatorComponent, SheetAnimationComponent, VelocityComponent> _filter{World()};
};

class SpriteSheetAnimationSystem : public System {
public:
    void Run() override {
        const float now = TimeTracker::Instance()->TotalTime();
        // The reference is tested first, so a missing renderer does not use up the turn.
        for (auto [entity, sheet, renderer] : ChunkIterate(_filterSprite, 4))
            if (renderer.Reference && TakeTurn(sheet, now)) renderer.Reference->SetSprite(sheet.GetNextFrame());

        for (auto [entity, sheet, quad, scale] : ChunkIterate(_filterQuad, 5))
            if (TakeTurn(sheet, now)) QuadRenderer::SetupUV(quad, sheet.GetNextFrame(), scale.Scale());
    }

private:
    static bool TakeTurn(SheetAnimationComponent& sheet, float now) {
        if (sheet.IsPaused || now <= sheet.NextTime) return false;
        // Counts from now, not from the time that was due, so a late entity falls behind rather
        // than skipping frames. A switch leaves NextTime alone, so a new animation waits out the
        // old frame.
        sheet.NextTime = now + sheet.FrameRate;
        return true;
    }

    Filter<SheetAnimationComponent, RefComponent<SpriteRenderer>> _filterSprite{World()};
    Filter<SheetAnimationComponent, RenderQuad, ScaleComponent> _filterQuad{World()};
};

} // namespace

void AnimationModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<CharacterAnimatorSystem>().Add<SpriteSheetAnimationSystem>();
}

} // namespace dravelund

/*
 * Turns a projectile's entity into an animated, tinted quad once the base class has set it up. The
 * colour comes from Setup, which must therefore run before SetProjectile.
 */
#include "gameplay/actors/projectiles/bullet_hell.h"

#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/view/view_components.h"

namespace dravelund {

void BulletHellProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("idleAnimation", _idleAnimation).Required();
}

void BulletHellProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    // The x scale of the view's transform stands for the whole quad, so the view should be scaled
    // evenly.
    const float scale = GetTransform().LocalScale().x;
    auto& quad = projectileEntity.Get<RenderQuad>();
    projectileEntity.Get<EffectsRendererGroupTag>();
    projectileEntity.Get<FlipRenderQuadBasedOnVelocityTag>();
    // The quad shows the first frame from the start, so the animation must have at least one.
    QuadRenderer::SetupUV(quad, _idleAnimation->Animation().Frames.at(0), 1);
    projectileEntity.Get<ColorComponent>().SetColor(_color);
    projectileEntity.Get<ScaleComponent>().SetScale(scale);
    SwitchCurrentAnimation(projectileEntity.Get<SheetAnimationComponent>(), _idleAnimation);
}

} // namespace dravelund

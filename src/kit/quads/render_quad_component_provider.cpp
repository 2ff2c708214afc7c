/*
 * Gives an entity the components it needs to be drawn as a quad, taking angle and scale from the
 * scene object and the group from a field. Later pictures, including an animation's first frame,
 * pass through SetSprite to the quad renderer.
 */
#include "kit/quads/render_quad_component_provider.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "kit/animation/animation_components.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_renderer.h"

namespace dravelund {

void RenderQuadComponentProvider::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("renderGroup", _renderGroup);
}

void RenderQuadComponentProvider::SetupEntity(Entity entity) {
    // Wraps the angle in degrees before storing radians, so -90 degrees is kept as 270.
    entity.Get<RenderQuad>().Rotation = Repeat(GetTransform().Angle() * Rad2Deg, 360) * Deg2Rad;
    switch (_renderGroup) {
    case RenderGroupEnum::Characters: entity.Get<CharactersRenderGroupTag>(); break;
    case RenderGroupEnum::Effects: entity.Get<EffectsRendererGroupTag>(); break;
    }
    entity.Get<ColorComponent>().SetColor(Color::White);
    if (_sprite) SetSprite(_sprite);
}

void RenderQuadComponentProvider::SetSprite(AssetRef<Sprite> sprite) {
    // Width and height both follow the x scale; an uneven y scale has no effect.
    QuadRenderer::SetupUV(GetEntity().Get<RenderQuad>(), sprite, GetTransform().LocalScale().x);
}

void RenderQuadComponentProvider::SetAnimation(const SheetAnimation& animation) {
    if (GetEntity().IsDead()) return;
    SetSprite(animation.Frames.at(0));
    GetEntity().Get<SheetAnimationComponent>().SwitchCurrentAnimation(animation);
}

void RenderQuadComponentProvider::Reset() {
    if (GetEntity().IsAlive()) SetSprite(nullptr);
}

} // namespace dravelund

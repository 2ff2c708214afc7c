/*
 * Draws a particle system's looks into a canvas instead of the cameras' view, each look as a quad
 * of four corners.
 */
#include "engine/particles/ui_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_painter.h"

namespace dravelund::engine {
namespace {

std::array<Vertex, 4> CornersOf(const ParticleLook& look) {
    const Quad quad = look.ToQuad();
    const auto at = [&](Vec2 local) {
        return Vertex{.Position = quad.Corner + quad.Right * local.x + quad.Up * local.y,
                      .Uv = Vec2(quad.Uv.x, quad.Uv.y) + Vec2(quad.Uv.z, quad.Uv.w) * local,
                      .Page = quad.Page,
                      .Tint = look.Tint,
                      .Local = local};
    };
    // In order around the quad from its Corner. A Uv of (0.5, 0, 0.25, 0.5) gives the third corner
    // (0.75, 0.5).
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

} // namespace

void UiParticle::Awake() {
    _system = GetComponent<ParticleSystem>();
    // Otherwise the cameras would draw it as well.
    _system->HideFromCameras();
    // A copy, so that making it additive leaves the system's own material as it is.
    if (const Material* material = _system->ShownMaterial()) _additive = *material;
    _additive.SetAdditive(true);
}

void UiParticle::Draw(CanvasPainter& painter) {
    if (!_system) return;
    const Material* material = _system->Settings.Additive ? &_additive : _system->ShownMaterial();
    _system->ForEachLook([&](const ParticleLook& look) {
        painter.AddQuads({material, look.Image ? &look.Image->GetAtlas() : nullptr}, CornersOf(look));
    });
}

} // namespace dravelund::engine

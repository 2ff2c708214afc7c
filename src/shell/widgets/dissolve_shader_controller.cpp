/*
 * Passes the burn's settings to the dissolve shader as material values, which each setter writes
 * to the graphic's own material.
 */
#include "shell/widgets/dissolve_shader_controller.h"

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace dravelund {

void DissolveShaderController::Describe(Fields& fields) {
    fields("graphic", _graphic).Required();
    // A missing graphic passes here, as Required covers it; a missing material or another shader
    // does not.
    fields.Check(
        [this] { return !_graphic || (_graphic->GetMaterial() && _graphic->GetMaterial()->Shader() == "dissolve"); },
        "the graphic's material does not use the dissolve shader");
}

void DissolveShaderController::SetRimSides(bool left, bool bottom, bool right, bool top) const {
    engine::Material& material = Material();
    material.SetFloat("_RimLeft", left ? 1.f : 0.f);
    material.SetFloat("_RimBottom", bottom ? 1.f : 0.f);
    material.SetFloat("_RimRight", right ? 1.f : 0.f);
    material.SetFloat("_RimTop", top ? 1.f : 0.f);
}

void DissolveShaderController::SetFrame(Vec2 share) const {
    engine::Material& material = Material();
    // Shares are fractions of the whole: 0.1 across a graphic 300 wide stands for 30.
    material.SetFloat("_FrameX", share.x);
    material.SetFloat("_FrameY", share.y);
}

engine::Material& DissolveShaderController::Material() const {
    // Writing to a shared material would burn every other graphic that uses it.
    return _graphic->OwnMaterial();
}

} // namespace dravelund

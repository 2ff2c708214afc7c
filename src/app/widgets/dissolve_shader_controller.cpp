/*
 * Gives access to the graphic's own material and checks that the graphic is drawn with the
 * dissolve shader.
 */
#include "app/widgets/dissolve_shader_controller.h"

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace dravelund {

void DissolveShaderController::Describe(Fields& fields) {
    fields("graphic", _graphic).Required();
    // An unset graphic passes here, as Required() already covers it.
    fields.Check(
        [this] { return !_graphic || (_graphic->GetMaterial() && _graphic->GetMaterial()->Shader() == "dissolve"); },
        "the graphic's material does not use the dissolve shader");
}

engine::Material& DissolveShaderController::Material() const {
    return _graphic->OwnMaterial();
}

} // namespace dravelund

/*
 * Writes an outline's colour and visibility to its renderer's material and keeps the chosen colour
 * in the component.
 */
#include "kit/view/view_components.h"

#include "engine/render/drawable.h"

namespace dravelund {

inline namespace OutlineRendererComponentExtensions {
namespace {

// Hiding sets the alpha to 0 and still writes the colour. DefaultOutlineColor is left alone, so
// ApplyDefaultOutline can return to it after ApplyOutline. Renderer must be set.
void Show(OutlineRendererComponent& outline, Color color, bool visible) {
    outline.OutlineColor = color;
    Material& material = outline.Renderer->OwnMaterial();
    // OutlineColor is the property name here, not the component's field.
    material.SetColor(OutlineColor, color);
    material.SetFloat(OutlineAlpha, visible ? 1 : 0);
}

} // namespace

void ApplyOutline(OutlineRendererComponent& outline, Color color) {
    Show(outline, color, true);
}

void ApplyDefaultOutline(OutlineRendererComponent& outline) {
    Show(outline, outline.DefaultOutlineColor, outline.UseDefaultOutline);
}

} // namespace OutlineRendererComponentExtensions

} // namespace dravelund

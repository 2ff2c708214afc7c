#include "kit/view/view_components.h"

#include "engine/render/drawable.h"

namespace dravelund {

void OutlineRendererComponent::Show(Color color, bool visible) {
    OutlineColor = color;
    Material& material = Renderer->OwnMaterial();
    material.SetColor("_OutlineColor", color);
    material.SetFloat("_OutlineAlpha", visible ? 1 : 0);
}

} // namespace dravelund

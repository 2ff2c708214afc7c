/*
 * Passes one colour on to the listed graphics, skipping empty entries; the alpha of the given
 * colour never reaches them.
 */
#include "engine/ui/tint.h"

#include "engine/scene/template.h"

namespace dravelund::engine {

void Tint::Describe(Fields& fields) {
    fields("color", _color);
    fields("graphics", _graphics).NotEmpty();
}

void Tint::SetColor(Color color) {
    _color = color;
    for (const Ref<Graphic>& graphic : _graphics)
        if (graphic) graphic->SetColor(color.WithAlpha(graphic->GetColor().A));
}

} // namespace dravelund::engine

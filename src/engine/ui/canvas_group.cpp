/*
 * Applies a group's fade and switches to the state that its branch inherits.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_painter.h"

namespace dravelund::engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha).Between(0, 1);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A switch turned off above stays off.
    state.Tint.A *= _alpha;
    state.Interactable &= _interactable;
    state.CatchesPointer &= _blocksRaycasts;
}

} // namespace dravelund::engine

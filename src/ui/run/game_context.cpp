/*
 * Binds the scene's canvas and root object, and switches the interface through the canvas alone.
 */
#include "ui/run/game_context.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelund {

void GameContext::Describe(Fields& fields) {
    fields("rootCanvas", _rootCanvas).Required();
    fields("uiRoot", _uiRoot).Required();
}

bool GameContext::InterfaceShown() const {
    // Also false when a parent object is inactive, so enabling the canvas may not be enough to
    // make this true.
    return _rootCanvas->Enabled() && _rootCanvas->GetObject().ActiveInHierarchy();
}

void GameContext::SetInterfaceShown(bool shown) const {
    _rootCanvas->SetEnabled(shown);
}

} // namespace dravelund

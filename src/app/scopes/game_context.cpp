/*
 * Ties the run's canvas and UI root to their field names, both of them required.
 */
#include "app/scopes/game_context.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelund {

void GameContext::Describe(Fields& fields) {
    fields("rootCanvas", RootCanvas).Required();
    fields("uiRoot", UiRoot).Required();
}

} // namespace dravelund

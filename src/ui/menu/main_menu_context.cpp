/*
 * Binds the three canvases from the scene's data; the panels are handed over later through
 * setters.
 */
#include "ui/menu/main_menu_context.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelund {

void MainMenuContext::Describe(Fields& fields) {
    fields("rootCanvas", _rootCanvas).Required();
    fields("overlayCanvas", _overlayCanvas).Required();
    fields("mainRaycaster", _mainRaycaster).Required();
}

} // namespace dravelund

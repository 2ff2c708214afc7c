#include "ui/menu/host/main_menu_templates_registry.h"

#include "engine/scene/template.h"

namespace dravelund {

void MainMenuMobileTemplatesRegistry::Describe(Fields& fields) {
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
}

} // namespace dravelund

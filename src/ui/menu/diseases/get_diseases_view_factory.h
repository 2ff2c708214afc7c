#pragma once

#include "ui/menu/diseases/get_diseases_view_model.h"
#include "ui/menu/host/main_menu_templates_registry.h"

namespace dravelund {

// Makes the get-disease screen from the menu registry's template, under the menu's root canvas.
using GetDiseasesViewFactory = MainMenuScreenFactory<GetDiseasesViewModel>;

} // namespace dravelund

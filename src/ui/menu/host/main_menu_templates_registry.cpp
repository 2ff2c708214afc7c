#include "ui/menu/host/main_menu_templates_registry.h"

#include "engine/scene/template.h"
#include "ui/menu/shop/buy_currency_panel.h"

namespace dravelund {

void MainMenuMobileTemplatesRegistry::Describe(Fields& fields) {
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
    fields("buyCurrencyPanel", _buyCurrencyPanel).Required();
}

} // namespace dravelund

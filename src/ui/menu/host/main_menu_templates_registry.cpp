#include "ui/menu/host/main_menu_templates_registry.h"

#include "engine/scene/template.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

void MainMenuMobileTemplatesRegistry::Describe(Fields& fields) {
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
    fields("dailyScreenTemplate", _dailyScreenTemplate).Required();
    fields("buyCurrencyPanel", _buyCurrencyPanel).Required();
    fields("upgradeScreenTemplate", _upgradeScreenTemplate).Required();
}

} // namespace dravelund

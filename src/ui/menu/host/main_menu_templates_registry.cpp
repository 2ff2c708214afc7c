#include "ui/menu/host/main_menu_templates_registry.h"

#include "engine/base/names.h"
#include "engine/scene/template.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/shop/buy_currency_panel.h"

namespace dravelund {

void IMainMenuTemplatesRegistry::FailScreen(const std::type_info& viewModel, std::string_view problem) {
    throw Error("The menu's registry has {0} whose view shows {1}", problem, TypeName(viewModel));
}

void MainMenuTemplatesRegistry::Describe(Fields& fields) {
    fields("screens", _screens).NotEmpty();
    fields("buyCurrencyPanel", _buyCurrencyPanel).Required();
    fields("midasOfferPanel", _midasOfferPanel).Required();
    fields("newcomerOfferPanel", _newcomerOfferPanel).Required();
    fields("disableAdsOfferPanel", _disableAdsOfferPanel).Required();
    fields("joinCommunityPopupPanel", _joinCommunityPopupPanel).Required();
    fields("musicPopupPanel", _musicPopupPanel).Required();
    fields("mindTipPopupPanel", _mindTipPopupPanel).Required();
    fields("ambitionReachedPanel", _ambitionReachedPanel).Required();
}

void MainMenuMobileTemplatesRegistry::Describe(Fields& fields) {
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
    MainMenuTemplatesRegistry::Describe(fields);
}

ViewTemplate<MainMenuViewModel> MainMenuMobileTemplatesRegistry::MainMenuTemplate() const {
    return _mainMenuTemplate;
}

void MainMenuStandaloneTemplatesRegistry::Describe(Fields& fields) {
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
    MainMenuTemplatesRegistry::Describe(fields);
}

ViewTemplate<MainMenuViewModel> MainMenuStandaloneTemplatesRegistry::MainMenuTemplate() const {
    return _mainMenuTemplate;
}

} // namespace dravelund

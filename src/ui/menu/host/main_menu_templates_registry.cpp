#include "ui/menu/host/main_menu_templates_registry.h"

#include "app/widgets/popup_panel_view.h"
#include "engine/scene/template.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/diseases/get_diseases_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/legend/legend_screen_view_model.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

void MainMenuTemplatesRegistry::Describe(Fields& fields) {
    fields("settingsScreenTemplate", _settingsScreenTemplate).Required();
    fields("joystickSettingsScreenTemplate", _joystickSettingsScreenTemplate).Required();
    fields("cloudStorageScreenTemplate", _cloudStorageScreenTemplate).Required();
    fields("selectLanguageScreen", _selectLanguageScreen).Required();
    fields("gameEventsView", _gameEventsView).Required();
    fields("achievementsView", _achievementsView).Required();
    fields("descendScreenView", _descendScreenView).Required();
    fields("heatScreenView", _heatScreenView).Required();
    fields("dailyScreenTemplate", _dailyScreenTemplate).Required();
    fields("buyCurrencyPanel", _buyCurrencyPanel).Required();
    fields("upgradeScreenTemplate", _upgradeScreenTemplate).Required();
    fields("shopView", _shopView).Required();
    fields("midasOfferPanel", _midasOfferPanel).Required();
    fields("newcomerOfferPanel", _newcomerOfferPanel).Required();
    fields("disableAdsOfferPanel", _disableAdsOfferPanel).Required();
    fields("joinCommunityPopupPanel", _joinCommunityPopupPanel).Required();
    fields("musicPopupPanel", _musicPopupPanel).Required();
    fields("mindTipPopupPanel", _mindTipPopupPanel).Required();
    fields("ambitionReachedPanel", _ambitionReachedPanel).Required();
    fields("legendScreenView", _legendScreenView).Required();
    fields("getDiseasesView", _getDiseasesView).Required();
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

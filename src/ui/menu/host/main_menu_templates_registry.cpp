/*
 * Resolves menu templates in two ways and binds the registry's authored fields. Screens of the
 * menu's list are found by view model type in MainMenuScreens() and loaded by address, so they use
 * none of the registry's fields. The diseases screen is searched for among the registry's own
 * templates instead. The mobile and standalone registries share the pop-up fields and differ in
 * the hub template they add.
 */
#include "ui/menu/host/main_menu_templates_registry.h"

#include "engine/base/names.h"
#include "engine/scene/template.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/diseases/get_diseases_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/legend/legend_screen_view_model.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

// The problem text completes the sentence: "two screens" gives "The menu's registry has two
// screens whose view shows ...".
void IMainMenuTemplatesRegistry::FailScreen(const std::type_info& viewModel, std::string_view problem) {
    throw Error("The menu's registry has {0} whose view shows {1}", problem, TypeName(viewModel));
}

// Compares the type_info objects themselves and not their addresses, since one type may have more
// than one such object. Rows with a null ViewModel are skipped, and the first match wins, so a
// second row for the same view model would not be found here. The returned reference points into
// the static list and stays valid.
const std::string& IMainMenuTemplatesRegistry::ListedScreenAddress(const std::type_info& viewModel) {
    for (const MainMenuScreen& screen : MainMenuScreens())
        if (screen.ViewModel && *screen.ViewModel == viewModel) return screen.Template;
    throw Error("The menu's list has no screen whose view shows {0}", TypeName(viewModel));
}

// Instantiated by the accessors below. typeid needs the complete view model, which is why this
// file includes the view model headers while the registry's header only declares the classes.
template <class ViewModel>
ViewTemplate<ViewModel> IMainMenuTemplatesRegistry::ListedScreen() {
    return LoadTemplate<BaseView<ViewModel>>(ListedScreenAddress(typeid(ViewModel)));
}

ViewTemplate<SettingsScreenViewModel> IMainMenuTemplatesRegistry::SettingsScreenTemplate() const {
    return ListedScreen<SettingsScreenViewModel>();
}
ViewTemplate<JoystickSettingsViewModel> IMainMenuTemplatesRegistry::JoystickSettingsScreenTemplate() const {
    return ListedScreen<JoystickSettingsViewModel>();
}
ViewTemplate<CloudStorageScreenViewModel> IMainMenuTemplatesRegistry::CloudStorageScreenTemplate() const {
    return ListedScreen<CloudStorageScreenViewModel>();
}
ViewTemplate<SelectLanguagePopupViewModel> IMainMenuTemplatesRegistry::SelectLanguageScreen() const {
    return ListedScreen<SelectLanguagePopupViewModel>();
}
ViewTemplate<UpgradeScreenViewModel> IMainMenuTemplatesRegistry::UpgradeScreenView() const {
    return ListedScreen<UpgradeScreenViewModel>();
}
// As a trace: ShopViewModel matches the row with "ui/menu/shop/shop", and that address is loaded
// as a BaseView<ShopViewModel>.
ViewTemplate<ShopViewModel> IMainMenuTemplatesRegistry::ShopView() const {
    return ListedScreen<ShopViewModel>();
}
ViewTemplate<GameEventsViewModel> IMainMenuTemplatesRegistry::GameEventsView() const {
    return ListedScreen<GameEventsViewModel>();
}
ViewTemplate<AchievementsViewModel> IMainMenuTemplatesRegistry::AchievementsView() const {
    return ListedScreen<AchievementsViewModel>();
}
ViewTemplate<LegendScreenViewModel> IMainMenuTemplatesRegistry::LegendScreenView() const {
    return ListedScreen<LegendScreenViewModel>();
}
ViewTemplate<DescentScreenViewModel> IMainMenuTemplatesRegistry::DescendScreenView() const {
    return ListedScreen<DescentScreenViewModel>();
}
ViewTemplate<HeatScreenViewModel> IMainMenuTemplatesRegistry::HeatScreenView() const {
    return ListedScreen<HeatScreenViewModel>();
}
ViewTemplate<DailyScreenViewModel> IMainMenuTemplatesRegistry::DailyScreenView() const {
    return ListedScreen<DailyScreenViewModel>();
}
// Needs exactly one entry of the registry's screens to carry this view; none or two makes Screen
// throw.
ViewTemplate<GetDiseasesViewModel> IMainMenuTemplatesRegistry::GetDiseasesView() const {
    return Screen<GetDiseasesViewModel>();
}

void MainMenuTemplatesRegistry::Describe(Fields& fields) {
    // NotEmpty asks for at least one entry but says nothing of which views the entries hold; that
    // shows when Screen looks one up.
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
    // The base version must be called explicitly, or the screens and the shared pop-ups would not
    // be described for this registry.
    MainMenuTemplatesRegistry::Describe(fields);
}

// Turns the template of the concrete view into one of the base view for MainMenuViewModel, so
// callers need not know the kind of build.
ViewTemplate<MainMenuViewModel> MainMenuMobileTemplatesRegistry::MainMenuTemplate() const {
    return _mainMenuTemplate;
}

void MainMenuStandaloneTemplatesRegistry::Describe(Fields& fields) {
    // Uses the same key as the mobile registry, but the member behind it is a template of
    // MainMenuStandaloneView, so the two kinds of data are not interchangeable.
    fields("mainMenuTemplate", _mainMenuTemplate).Required();
    MainMenuTemplatesRegistry::Describe(fields);
}

ViewTemplate<MainMenuViewModel> MainMenuStandaloneTemplatesRegistry::MainMenuTemplate() const {
    return _mainMenuTemplate;
}

} // namespace dravelund

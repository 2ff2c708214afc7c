/*
 * Defines where menu views get their templates and the factories that ask for them. The interface
 * searches a list of game objects for the view of a given view model, and also answers for listed
 * screens, whose addresses come from MainMenuScreens(). The asset classes below it supply the
 * stored templates, with one subclass per kind of hub. Each factory overrides GetViewPrefab with
 * its own source: the registry's search, a fixed address or the registry's hub template.
 */
#pragma once

#include "engine/base/error.h"
#include "engine/scene/template.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/screens/view_factory.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace dravelund {

// Declarations are enough for the signatures here, but code that instantiates Screen for a view
// model must include that view model's header, because typeid needs the complete class.
class AchievementsViewModel;
class AmbitionReachedPanelView;
class BuyCurrencyPanel;
class CloudStorageScreenViewModel;
class DailyScreenViewModel;
class DescentScreenViewModel;
class GameEventsViewModel;
class GetDiseasesViewModel;
class HeatScreenViewModel;
class JoystickSettingsViewModel;
class LegendScreenViewModel;
class SelectLanguagePopupViewModel;
class SettingsScreenViewModel;
class ShopViewModel;
class UpgradeScreenViewModel;
class DisableAdsOfferPanelView;
class MainMenuMobileView;
class MainMenuStandaloneView;
class MainMenuViewModel;
class MidasOfferPanelView;
class NewcomerProductPanel;
class PopupPanelView;

// The templates of the menu's shared pop-ups, and of the screens made outside the menu's list. Such a screen is found
// by the view model that its view shows.
class IMainMenuTemplatesRegistry {
public:
    virtual ~IMainMenuTemplatesRegistry() = default;

    // Throws, naming the view model, unless exactly one screen shows it.
    template <class ViewModel>
    ViewTemplate<ViewModel> Screen() const {
        // Walks the whole list instead of stopping at the first match, so a duplicate is noticed.
        // If the second and third of three screens both show the view model, the second is stored
        // and the third raises the error; with no match the loop ends with found still empty.
        ViewTemplate<ViewModel> found;
        for (const Template<GameObject>& screen : Screens())
            if (const Ref<BaseView<ViewModel>> view = screen->GetComponent<BaseView<ViewModel>>()) {
                // FailScreen does not return, so an earlier match is not overwritten.
                if (found) FailScreen(typeid(ViewModel), "two screens");
                found = view;
            }
        if (!found) FailScreen(typeid(ViewModel), "no screen");
        return found;
    }

    // Left to the subclasses because the hub's view class differs between them.
    virtual ViewTemplate<MainMenuViewModel> MainMenuTemplate() const = 0;
    // The screens of the menu's list, each the template that its line names.
    ViewTemplate<SettingsScreenViewModel> SettingsScreenTemplate() const;
    // These accessors are not virtual and read no registry data, so a subclass cannot swap a
    // listed screen's template; the address in the menu's list decides it.
    ViewTemplate<JoystickSettingsViewModel> JoystickSettingsScreenTemplate() const;
    ViewTemplate<CloudStorageScreenViewModel> CloudStorageScreenTemplate() const;
    ViewTemplate<SelectLanguagePopupViewModel> SelectLanguageScreen() const;
    ViewTemplate<UpgradeScreenViewModel> UpgradeScreenView() const;
    ViewTemplate<ShopViewModel> ShopView() const;
    ViewTemplate<GameEventsViewModel> GameEventsView() const;
    ViewTemplate<AchievementsViewModel> AchievementsView() const;
    ViewTemplate<LegendScreenViewModel> LegendScreenView() const;
    ViewTemplate<DescentScreenViewModel> DescendScreenView() const;
    ViewTemplate<HeatScreenViewModel> HeatScreenView() const;
    ViewTemplate<DailyScreenViewModel> DailyScreenView() const;
    // Made outside the list, from the registry's own screens.
    ViewTemplate<GetDiseasesViewModel> GetDiseasesView() const;
    // The class name is qualified because the method of the same name hides it inside this class.
    // AmbitionReachedPanelView below needs the same.
    virtual Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const = 0;
    virtual Template<MidasOfferPanelView> MidasOfferPanel() const = 0;
    virtual Template<NewcomerProductPanel> NewcomerOfferPanel() const = 0;
    virtual Template<DisableAdsOfferPanelView> DisableAdsOfferPanel() const = 0;
    virtual Template<PopupPanelView> JoinCommunityPopupPanel() const = 0;
    virtual Template<dravelund::AmbitionReachedPanelView> AmbitionReachedPanelView() const = 0;
    virtual Template<PopupPanelView> MusicPopupPanel() const = 0;
    virtual Template<PopupPanelView> MindTipPopupPanel() const = 0;

protected:
    // Screen is a member template and so cannot be virtual; this accessor is the point where a
    // subclass supplies the list to search. It returns a reference, so the list must be stored and
    // not built for the call.
    virtual const std::vector<Template<GameObject>>& Screens() const = 0;

private:
    // Marked noreturn because Screen relies on it to stop the search.
    [[noreturn]] static void FailScreen(const std::type_info& viewModel, std::string_view problem);
    // The template that the menu's list names for the screen of this view model.
    template <class ViewModel>
    static ViewTemplate<ViewModel> ListedScreen();
    // Throws when no row matches, so a returned address always belongs to a listed screen.
    static const std::string& ListedScreenAddress(const std::type_info& viewModel);
};

// The templates shared by both kinds of build.
class MainMenuTemplatesRegistry : public Asset, public IMainMenuTemplatesRegistry {
public:
    // The class still lacks MainMenuTemplate and so remains abstract; the registries that can be
    // created are the subclasses that add a hub. An override there has to call this version as
    // well.
    void Describe(Fields& fields) override;

    Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const override { return _buyCurrencyPanel; }
    Template<MidasOfferPanelView> MidasOfferPanel() const override { return _midasOfferPanel; }
    Template<NewcomerProductPanel> NewcomerOfferPanel() const override { return _newcomerOfferPanel; }
    Template<DisableAdsOfferPanelView> DisableAdsOfferPanel() const override { return _disableAdsOfferPanel; }
    Template<PopupPanelView> JoinCommunityPopupPanel() const override { return _joinCommunityPopupPanel; }
    Template<dravelund::AmbitionReachedPanelView> AmbitionReachedPanelView() const override {
        return _ambitionReachedPanel;
    }
    Template<PopupPanelView> MusicPopupPanel() const override { return _musicPopupPanel; }
    Template<PopupPanelView> MindTipPopupPanel() const override { return _mindTipPopupPanel; }

protected:
    const std::vector<Template<GameObject>>& Screens() const override { return _screens; }

private:
    // Held as plain game objects because their views have different types; Screen picks one by
    // asking each for the matching BaseView component.
    std::vector<Template<GameObject>> _screens;
    Template<dravelund::BuyCurrencyPanel> _buyCurrencyPanel;
    Template<MidasOfferPanelView> _midasOfferPanel;
    Template<NewcomerProductPanel> _newcomerOfferPanel;
    Template<DisableAdsOfferPanelView> _disableAdsOfferPanel;
    // All three have the same type, so the compiler cannot notice a mix-up between them; the keys
    // in Describe and the accessors keep them apart.
    Template<PopupPanelView> _joinCommunityPopupPanel, _musicPopupPanel, _mindTipPopupPanel;
    Template<dravelund::AmbitionReachedPanelView> _ambitionReachedPanel;
};

// The phone's hub is the whole of the hub.
class MainMenuMobileTemplatesRegistry : public MainMenuTemplatesRegistry {
public:
    void Describe(Fields& fields) override;
    ViewTemplate<MainMenuViewModel> MainMenuTemplate() const override;

private:
    // Typed as the concrete mobile view, and widened to the hub's general view type only when
    // MainMenuTemplate returns it.
    Template<MainMenuMobileView> _mainMenuTemplate;
};

// A desktop build's hub is the desktop's own, bare view; the other screens are the phone's.
class MainMenuStandaloneTemplatesRegistry : public MainMenuTemplatesRegistry {
public:
    void Describe(Fields& fields) override;
    ViewTemplate<MainMenuViewModel> MainMenuTemplate() const override;

private:
    Template<MainMenuStandaloneView> _mainMenuTemplate;
};

// The factory of a menu screen: its template is the registry's screen for T.
template <class T>
class MainMenuScreenFactory : public BaseMainMenuViewFactory<T> {
public:
    // Keeps a reference to the registry, which must outlive the factory. Nothing is looked up
    // here, so a registry without a matching screen throws when the template is requested, not
    // when the factory is built.
    MainMenuScreenFactory(IInstantiator& instantiator, MainMenuContext& context, IMainMenuTemplatesRegistry& registry)
        : BaseMainMenuViewFactory<T>(instantiator, context), _registry(registry) {}

private:
    ViewTemplate<T> GetViewPrefab() const override { return _registry.template Screen<T>(); }

    IMainMenuTemplatesRegistry& _registry;
};

// The factory of a screen of the menu's list, which names its template.
template <class T>
class MainMenuListedScreenFactory : public BaseMainMenuViewFactory<T> {
public:
    // Takes the address by value and keeps its own string, so the caller's may go away after
    // construction. The address is not checked here.
    MainMenuListedScreenFactory(IInstantiator& instantiator, MainMenuContext& context, std::string templateAddress)
        : BaseMainMenuViewFactory<T>(instantiator, context), _templateAddress(std::move(templateAddress)) {}

private:
    // Goes straight to the address and needs no registry, so a listed screen does not have to
    // appear in the registry's screens.
    ViewTemplate<T> GetViewPrefab() const override { return LoadTemplate<BaseView<T>>(_templateAddress); }

    std::string _templateAddress;
};

using SettingScreenViewFactory = MainMenuListedScreenFactory<SettingsScreenViewModel>;
using JoystickSettingsViewFactory = MainMenuListedScreenFactory<JoystickSettingsViewModel>;
using CloudStorageScreenViewFactory = MainMenuListedScreenFactory<CloudStorageScreenViewModel>;
using SelectLanguagePopupViewFactory = MainMenuListedScreenFactory<SelectLanguagePopupViewModel>;
using UpgradeScreenViewFactory = MainMenuListedScreenFactory<UpgradeScreenViewModel>;
using ShopViewFactory = MainMenuListedScreenFactory<ShopViewModel>;
using GameEventsViewFactory = MainMenuListedScreenFactory<GameEventsViewModel>;
using AchievementsViewFactory = MainMenuListedScreenFactory<AchievementsViewModel>;
using LegendScreenViewFactory = MainMenuListedScreenFactory<LegendScreenViewModel>;
using DescentScreenViewFactory = MainMenuListedScreenFactory<DescentScreenViewModel>;
using DailyScreenViewFactory = MainMenuListedScreenFactory<DailyScreenViewModel>;
using HeatScreenViewFactory = MainMenuListedScreenFactory<HeatScreenViewModel>;

// The hub's, whose template depends on the kind of build.
class MainMenuViewFactory : public BaseMainMenuViewFactory<MainMenuViewModel> {
public:
    // Takes the interface, so the same factory serves both kinds of build.
    MainMenuViewFactory(IInstantiator& instantiator, MainMenuContext& context, IMainMenuTemplatesRegistry& registry)
        : BaseMainMenuViewFactory(instantiator, context), _registry(registry) {}

private:
    // The virtual call picks the hub: a mobile registry gives its MainMenuMobileView template and
    // a standalone one its MainMenuStandaloneView template.
    ViewTemplate<MainMenuViewModel> GetViewPrefab() const override { return _registry.MainMenuTemplate(); }

    IMainMenuTemplatesRegistry& _registry;
};

} // namespace dravelund

#pragma once

#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

class AchievementsViewModel;
class BuyCurrencyPanel;
class CloudStorageScreenViewModel;
class DailyScreenViewModel;
class DisableAdsOfferPanelView;
class MidasOfferPanelView;
class NewcomerProductPanel;
class AmbitionReachedPanelView;
class PopupPanelView;
class DescentScreenViewModel;
class GameEventsViewModel;
class HeatScreenViewModel;
class GetDiseasesViewModel;
class JoystickSettingsViewModel;
class LegendScreenViewModel;
class MainMenuMobileView;
class MainMenuStandaloneView;
class MainMenuViewModel;
class UpgradeScreenViewModel;
class SelectLanguagePopupViewModel;
class SettingsScreenViewModel;
class ShopViewModel;

// The templates of the menu's screens and shared pop-ups.
class IMainMenuTemplatesRegistry {
public:
    virtual ~IMainMenuTemplatesRegistry() = default;

    virtual ViewTemplate<MainMenuViewModel> MainMenuTemplate() const = 0;
    virtual ViewTemplate<UpgradeScreenViewModel> UpgradeScreenTemplate() const = 0;
    virtual ViewTemplate<SettingsScreenViewModel> SettingsScreenTemplate() const = 0;
    virtual ViewTemplate<JoystickSettingsViewModel> JoystickSettingsScreenTemplate() const = 0;
    virtual ViewTemplate<CloudStorageScreenViewModel> CloudStorageScreenTemplate() const = 0;
    virtual ViewTemplate<SelectLanguagePopupViewModel> SelectLanguageScreen() const = 0;
    virtual ViewTemplate<ShopViewModel> ShopView() const = 0;
    virtual ViewTemplate<GameEventsViewModel> GameEventsView() const = 0;
    virtual ViewTemplate<AchievementsViewModel> AchievementsView() const = 0;
    virtual ViewTemplate<LegendScreenViewModel> LegendScreenView() const = 0;
    virtual ViewTemplate<DescentScreenViewModel> DescendScreenView() const = 0;
    virtual ViewTemplate<HeatScreenViewModel> HeatScreenView() const = 0;
    virtual ViewTemplate<GetDiseasesViewModel> GetDiseasesView() const = 0;
    virtual ViewTemplate<DailyScreenViewModel> DailyScreenTemplate() const = 0;
    virtual Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const = 0;
    virtual Template<MidasOfferPanelView> MidasOfferPanel() const = 0;
    virtual Template<NewcomerProductPanel> NewcomerOfferPanel() const = 0;
    virtual Template<DisableAdsOfferPanelView> DisableAdsOfferPanel() const = 0;
    virtual Template<PopupPanelView> JoinCommunityPopupPanel() const = 0;
    virtual Template<PopupPanelView> MusicPopupPanel() const = 0;
    virtual Template<PopupPanelView> MindTipPopupPanel() const = 0;
    virtual Template<AmbitionReachedPanelView> AmbitionReachedPanel() const = 0;
};

// The templates shared by both kinds of build. Loading one fails when the top of a template lacks its screen's view.
class MainMenuTemplatesRegistry : public Asset, public IMainMenuTemplatesRegistry {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<SettingsScreenViewModel> SettingsScreenTemplate() const override { return _settingsScreenTemplate; }
    ViewTemplate<JoystickSettingsViewModel> JoystickSettingsScreenTemplate() const override {
        return _joystickSettingsScreenTemplate;
    }
    ViewTemplate<CloudStorageScreenViewModel> CloudStorageScreenTemplate() const override {
        return _cloudStorageScreenTemplate;
    }
    ViewTemplate<SelectLanguagePopupViewModel> SelectLanguageScreen() const override { return _selectLanguageScreen; }
    ViewTemplate<GameEventsViewModel> GameEventsView() const override { return _gameEventsView; }
    ViewTemplate<AchievementsViewModel> AchievementsView() const override { return _achievementsView; }
    ViewTemplate<DescentScreenViewModel> DescendScreenView() const override { return _descendScreenView; }
    ViewTemplate<HeatScreenViewModel> HeatScreenView() const override { return _heatScreenView; }
    ViewTemplate<DailyScreenViewModel> DailyScreenTemplate() const override { return _dailyScreenTemplate; }
    Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const override { return _buyCurrencyPanel; }
    ViewTemplate<UpgradeScreenViewModel> UpgradeScreenTemplate() const override { return _upgradeScreenTemplate; }
    ViewTemplate<ShopViewModel> ShopView() const override { return _shopView; }
    Template<MidasOfferPanelView> MidasOfferPanel() const override { return _midasOfferPanel; }
    Template<NewcomerProductPanel> NewcomerOfferPanel() const override { return _newcomerOfferPanel; }
    Template<DisableAdsOfferPanelView> DisableAdsOfferPanel() const override { return _disableAdsOfferPanel; }
    Template<PopupPanelView> JoinCommunityPopupPanel() const override { return _joinCommunityPopupPanel; }
    Template<PopupPanelView> MusicPopupPanel() const override { return _musicPopupPanel; }
    Template<PopupPanelView> MindTipPopupPanel() const override { return _mindTipPopupPanel; }
    Template<AmbitionReachedPanelView> AmbitionReachedPanel() const override { return _ambitionReachedPanel; }
    ViewTemplate<LegendScreenViewModel> LegendScreenView() const override { return _legendScreenView; }
    ViewTemplate<GetDiseasesViewModel> GetDiseasesView() const override { return _getDiseasesView; }

private:
    ViewTemplate<SettingsScreenViewModel> _settingsScreenTemplate;
    ViewTemplate<JoystickSettingsViewModel> _joystickSettingsScreenTemplate;
    ViewTemplate<CloudStorageScreenViewModel> _cloudStorageScreenTemplate;
    ViewTemplate<SelectLanguagePopupViewModel> _selectLanguageScreen;
    ViewTemplate<GameEventsViewModel> _gameEventsView;
    ViewTemplate<AchievementsViewModel> _achievementsView;
    ViewTemplate<DescentScreenViewModel> _descendScreenView;
    ViewTemplate<HeatScreenViewModel> _heatScreenView;
    ViewTemplate<DailyScreenViewModel> _dailyScreenTemplate;
    Template<dravelund::BuyCurrencyPanel> _buyCurrencyPanel;
    ViewTemplate<UpgradeScreenViewModel> _upgradeScreenTemplate;
    ViewTemplate<ShopViewModel> _shopView;
    Template<MidasOfferPanelView> _midasOfferPanel;
    Template<NewcomerProductPanel> _newcomerOfferPanel;
    Template<DisableAdsOfferPanelView> _disableAdsOfferPanel;
    Template<PopupPanelView> _joinCommunityPopupPanel, _musicPopupPanel, _mindTipPopupPanel;
    Template<AmbitionReachedPanelView> _ambitionReachedPanel;
    ViewTemplate<LegendScreenViewModel> _legendScreenView;
    ViewTemplate<GetDiseasesViewModel> _getDiseasesView;
};

// The phone's hub is the whole of the hub.
class MainMenuMobileTemplatesRegistry : public MainMenuTemplatesRegistry {
public:
    void Describe(Fields& fields) override;
    ViewTemplate<MainMenuViewModel> MainMenuTemplate() const override;

private:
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

// The factory of a menu screen whose template is in the registry.
template <class T, ViewTemplate<T> (IMainMenuTemplatesRegistry::*Template)() const>
class MainMenuViewFactoryOf : public BaseMainMenuViewFactory<T> {
public:
    using Interface = IViewFactory<T>;

    MainMenuViewFactoryOf(IInstantiator& instantiator, MainMenuContext& context, IMainMenuTemplatesRegistry& registry)
        : BaseMainMenuViewFactory<T>(instantiator, context), _registry(registry) {}

private:
    ViewTemplate<T> GetViewPrefab() const override { return (_registry.*Template)(); }

    IMainMenuTemplatesRegistry& _registry;
};

using MainMenuViewFactory = MainMenuViewFactoryOf<MainMenuViewModel, &IMainMenuTemplatesRegistry::MainMenuTemplate>;
using UpgradeScreenViewFactory =
    MainMenuViewFactoryOf<UpgradeScreenViewModel, &IMainMenuTemplatesRegistry::UpgradeScreenTemplate>;
using SettingScreenViewFactory =
    MainMenuViewFactoryOf<SettingsScreenViewModel, &IMainMenuTemplatesRegistry::SettingsScreenTemplate>;
using JoystickSettingsViewFactory =
    MainMenuViewFactoryOf<JoystickSettingsViewModel, &IMainMenuTemplatesRegistry::JoystickSettingsScreenTemplate>;
using CloudStorageScreenViewFactory =
    MainMenuViewFactoryOf<CloudStorageScreenViewModel, &IMainMenuTemplatesRegistry::CloudStorageScreenTemplate>;
using SelectLanguagePopupViewFactory =
    MainMenuViewFactoryOf<SelectLanguagePopupViewModel, &IMainMenuTemplatesRegistry::SelectLanguageScreen>;
using GameEventsViewFactory = MainMenuViewFactoryOf<GameEventsViewModel, &IMainMenuTemplatesRegistry::GameEventsView>;
using AchievementsViewFactory =
    MainMenuViewFactoryOf<AchievementsViewModel, &IMainMenuTemplatesRegistry::AchievementsView>;
using DescentScreenViewFactory =
    MainMenuViewFactoryOf<DescentScreenViewModel, &IMainMenuTemplatesRegistry::DescendScreenView>;
using HeatScreenViewFactory = MainMenuViewFactoryOf<HeatScreenViewModel, &IMainMenuTemplatesRegistry::HeatScreenView>;
using ShopViewFactory = MainMenuViewFactoryOf<ShopViewModel, &IMainMenuTemplatesRegistry::ShopView>;
using DailyScreenViewFactory =
    MainMenuViewFactoryOf<DailyScreenViewModel, &IMainMenuTemplatesRegistry::DailyScreenTemplate>;

using LegendScreenViewFactory =
    MainMenuViewFactoryOf<LegendScreenViewModel, &IMainMenuTemplatesRegistry::LegendScreenView>;
using GetDiseasesViewFactory =
    MainMenuViewFactoryOf<GetDiseasesViewModel, &IMainMenuTemplatesRegistry::GetDiseasesView>;

} // namespace dravelund

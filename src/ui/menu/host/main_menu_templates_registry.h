#pragma once

#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

class AchievementsViewModel;
class BuyCurrencyPanel;
class DailyScreenViewModel;
class MainMenuViewModel;
class UpgradeScreenViewModel;

// The templates of the menu's screens and shared pop-ups.
class IMainMenuTemplatesRegistry {
public:
    virtual ~IMainMenuTemplatesRegistry() = default;

    virtual ViewTemplate<MainMenuViewModel> MainMenuTemplate() const = 0;
    virtual ViewTemplate<UpgradeScreenViewModel> UpgradeScreenTemplate() const = 0;
    // TODO: the settings, joystick, cloud-save, language, shop, game events, achievements, legend, descent
    // (DescendScreenView), heat and diseases screens, with their screens.
    virtual ViewTemplate<DailyScreenViewModel> DailyScreenTemplate() const = 0;
    virtual Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const = 0;
    // TODO: the offer panels and the shared pop-ups, with their panels.
};

// The phone's templates. Loading it fails when the top of a template lacks its screen's view.
class MainMenuMobileTemplatesRegistry : public Asset, public IMainMenuTemplatesRegistry {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<MainMenuViewModel> MainMenuTemplate() const override { return _mainMenuTemplate; }
    ViewTemplate<DailyScreenViewModel> DailyScreenTemplate() const override { return _dailyScreenTemplate; }
    Template<dravelund::BuyCurrencyPanel> BuyCurrencyPanel() const override { return _buyCurrencyPanel; }
    ViewTemplate<UpgradeScreenViewModel> UpgradeScreenTemplate() const override { return _upgradeScreenTemplate; }

private:
    ViewTemplate<MainMenuViewModel> _mainMenuTemplate;
    ViewTemplate<DailyScreenViewModel> _dailyScreenTemplate;
    Template<dravelund::BuyCurrencyPanel> _buyCurrencyPanel;
    ViewTemplate<UpgradeScreenViewModel> _upgradeScreenTemplate;
};

// TODO: MainMenuStandaloneTemplatesRegistry, for desktop builds, once they differ from the phone's.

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
using DailyScreenViewFactory =
    MainMenuViewFactoryOf<DailyScreenViewModel, &IMainMenuTemplatesRegistry::DailyScreenTemplate>;

} // namespace dravelund

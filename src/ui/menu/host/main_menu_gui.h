#pragma once

#include "ui/menu/host/main_menu_states.h"
#include "ui/screens/view_factory.h"

#include <functional>
#include <memory>

namespace dravelund {

class IGameStartupService;
class IInstantiator;
class IMainMenuTemplatesRegistry;
class MainMenuContext;
class IStorageService;
class MainMenuStateMachine;
class MainMenuViewModel;
class ScenesRegistry;

// A menu view with work to do once it is bound, and to undo when the menu ends.
class IMenuViewLifetime {
public:
    virtual ~IMenuViewLifetime() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

// Builds the whole menu once, as its scene starts, and enters the hub. Nothing is made on navigation.
class MainMenuGui {
public:
    MainMenuGui(const ScenesRegistry& scenes, MainMenuStateMachine& stateMachine, MainMenuViewModel& mainMenu,
                IViewFactory<MainMenuViewModel>& mainMenuViews, IGameStartupService& startup, IStorageService& storage,
                IInstantiator& instantiator, IMainMenuTemplatesRegistry& templates, MainMenuContext& context)
        : _scenes(scenes),
          _stateMachine(stateMachine),
          _mainMenu(mainMenu),
          _mainMenuViews(mainMenuViews),
          _startup(startup),
          _storage(storage),
          _instantiator(instantiator),
          _templates(templates),
          _context(context) {}
    MainMenuGui(const MainMenuGui&) = delete;
    ~MainMenuGui() { Dispose(); }

    void Initialize();
    // Undoes what the views did when they were bound, in the order they were made.
    void Dispose();

private:
    template <class ViewModel, class State>
    void CreateViewState(ViewModel& viewModel, IViewFactory<ViewModel>& views);
    // A screen whose view model and factory the menu's scope has.
    template <class ViewModel, class State = ScreenState<ViewModel>>
    void CreateScreen();

    void CreateOfferPanels() const;
    // Under the overlay, closed at once.
    template <class Panel>
    Ref<Panel> CreatePopup(const Template<Panel>& panel) const;
    void CreateBuyCurrencyPanel() const;

    const ScenesRegistry& _scenes;
    MainMenuStateMachine& _stateMachine;
    MainMenuViewModel& _mainMenu;
    IViewFactory<MainMenuViewModel>& _mainMenuViews;
    IGameStartupService& _startup;
    IStorageService& _storage;
    IInstantiator& _instantiator;
    IMainMenuTemplatesRegistry& _templates;
    MainMenuContext& _context;
    std::vector<std::function<void()>> _ownedDisposables;
};

} // namespace dravelund

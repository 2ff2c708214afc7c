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
        : _scenesRegistry(scenes),
          _mainMenuStateMachine(stateMachine),
          _mainMenu(mainMenu),
          _mainMenuViews(mainMenuViews),
          _gameStartupService(startup),
          _storageService(storage),
          _instantiator(instantiator),
          _templates(templates),
          _mainMenuContext(context) {}
    MainMenuGui(const MainMenuGui&) = delete;
    ~MainMenuGui() { Dispose(); }

    void Initialize();
    // Undoes what the views did when they were bound, in the order they were made.
    void Dispose();

    // A screen whose view model and factory the menu's scope has. A view model with an Initialize has it called first.
    template <class ViewModel, class State = ScreenState<ViewModel>>
    void CreateScreen();

private:
    template <class ViewModel, class State>
    void CreateViewState(ViewModel& viewModel, IViewFactory<ViewModel>& views);
    // Readies the view model, makes its view and keeps what either must undo when the menu ends.
    template <class ViewModel>
    ViewModel& CreateViewAndViewModel(ViewModel& viewModel, IViewFactory<ViewModel>& views);

    void CreateOfferPanels() const;
    // Under the overlay, closed at once.
    template <class Panel>
    Ref<Panel> CreatePopup(const Template<Panel>& panel) const;
    void CreateBuyCurrencyPanel() const;

    const ScenesRegistry& _scenesRegistry;
    MainMenuStateMachine& _mainMenuStateMachine;
    MainMenuViewModel& _mainMenu;
    IViewFactory<MainMenuViewModel>& _mainMenuViews;
    IGameStartupService& _gameStartupService;
    IStorageService& _storageService;
    IInstantiator& _instantiator;
    IMainMenuTemplatesRegistry& _templates;
    MainMenuContext& _mainMenuContext;
    std::vector<std::function<void()>> _ownedDisposables;
};

template <class ViewModel, class State>
void MainMenuGui::CreateViewState(ViewModel& viewModel, IViewFactory<ViewModel>& views) {
    _mainMenuStateMachine.AddState(std::make_shared<State>(CreateViewAndViewModel(viewModel, views)));
}

template <class ViewModel>
ViewModel& MainMenuGui::CreateViewAndViewModel(ViewModel& viewModel, IViewFactory<ViewModel>& views) {
    if constexpr (requires { viewModel.Initialize(); }) viewModel.Initialize();
    if constexpr (requires { viewModel.Dispose(); })
        _ownedDisposables.emplace_back([&viewModel] { viewModel.Dispose(); });
    const Ref<BaseView<ViewModel>> view = views.Create(viewModel);
    if (auto* lifetime = dynamic_cast<IMenuViewLifetime*>(view.Get())) {
        lifetime->Initialize();
        _ownedDisposables.emplace_back([view, lifetime] {
            if (view) lifetime->Dispose();
        });
    }
    return viewModel;
}

template <class ViewModel, class State>
void MainMenuGui::CreateScreen() {
    CreateViewState<ViewModel, State>(_instantiator.Resolve<ViewModel>(),
                                      _instantiator.Resolve<IViewFactory<ViewModel>>());
}

} // namespace dravelund

#pragma once

#include "core/utils/state_machine.h"

namespace dravelund {

class DescentScreenViewModel;
class GameEventsViewModel;
class HeatScreenViewModel;
class IGameStartupService;
class IStorageService;
class MainMenuViewModel;
class SceneLoadingData;

// The menu's screens: one state each, and entering a state shows its screen. There is no back stack.
class MainMenuStateMachine : public BaseStateMachine {};

// A screen's state: entering shows the screen, leaving hides it.
template <class ViewModel>
class ScreenState : public IState, public IStateEnter, public IStateExit {
public:
    explicit ScreenState(ViewModel& viewModel) : _viewModel(viewModel) {}

    void OnStateEnter() override { _viewModel.Show(); }
    void OnStateExit() override { _viewModel.Hide(); }

protected:
    ViewModel& _viewModel;
};

// The hub leaves at once, with no animation.
class MainMenuState : public IState, public IStateEnter, public IStateExit {
public:
    explicit MainMenuState(MainMenuViewModel& viewModel) : _viewModel(viewModel) {}

    void OnStateEnter() override;
    void OnStateExit() override;

private:
    MainMenuViewModel& _viewModel;
};

class SettingsScreenViewModel;
class JoystickSettingsViewModel;
class CloudStorageScreenViewModel;
class SelectLanguagePopupViewModel;
using SettingsState = ScreenState<SettingsScreenViewModel>;
using JoystickSettingsState = ScreenState<JoystickSettingsViewModel>;
using CloudStorageState = ScreenState<CloudStorageScreenViewModel>;
using LanguageSettingsState = ScreenState<SelectLanguagePopupViewModel>;
class UpgradeScreenViewModel;
using UpgradeState = ScreenState<UpgradeScreenViewModel>;
class ShopViewModel;
// A screen state that can also open the shop at the stockpile.
class ShopState : public IState, public IStateEnter, public IStateExit {
public:
    explicit ShopState(ShopViewModel& viewModel) : _viewModel(viewModel) {}

    void OnStateEnter() override;
    void OnStateExit() override;
    void ShowStockpile() const;

private:
    ShopViewModel& _viewModel;
};
using GameEventsState = ScreenState<GameEventsViewModel>;
class AchievementsViewModel;
using AchievementsState = ScreenState<AchievementsViewModel>;
class LegendScreenViewModel;
using LegendScreenState = ScreenState<LegendScreenViewModel>;
using DescentScreenState = ScreenState<DescentScreenViewModel>;
class DailyScreenViewModel;
using DailyScreenState = ScreenState<DailyScreenViewModel>;
using HeatScreenState = ScreenState<HeatScreenViewModel>;

// The last state of a menu visit: it counts the run, saves, and loads the game scene.
class LoadGameState : public IState, public IStateEnter {
public:
    LoadGameState(const SceneLoadingData& gameScene, IGameStartupService& startup, IStorageService& storage)
        : _gameScene(gameScene), _startup(startup), _storage(storage) {}

    void OnStateEnter() override;

private:
    void CountRun();
    void IncreaseGamesPlayedCounter(const std::string& heroId);
    void IncreaseGameModeAttemptsCounter(const std::string& heroId);

    const SceneLoadingData& _gameScene;
    IGameStartupService& _startup;
    IStorageService& _storage;
};

} // namespace dravelund

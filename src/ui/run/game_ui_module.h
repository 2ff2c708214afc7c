#pragma once

#include "core/ecs/module_injector.h"
#include "engine/container/container.h"

namespace dravelund {

class CardPanelViewModel;
class DropChestRewardViewModel;
class HudViewModel;
class IGameStartupService;
class LevelUpScreenViewModel;

// The run's interface in the gui world: each system turns one kind of interface event into a call on a screen's view
// model or widget. It holds no gameplay state.
// The scene's container builds it, and the systems that drive whole screens are given their view models from there.
class GameUiModuleInjector : public EcsModuleInjector {
public:
    GameUiModuleInjector(Container& resolver, IGameStartupService& gameStartupService,
                         LevelUpScreenViewModel& levelUpScreenViewModel,
                         DropChestRewardViewModel& dropChestRewardViewModel, CardPanelViewModel& cardPanelViewModel,
                         HudViewModel& hudViewModel)
        : _resolver(resolver),
          _gameStartupService(gameStartupService),
          _levelUpScreenViewModel(levelUpScreenViewModel),
          _dropChestRewardViewModel(dropChestRewardViewModel),
          _cardPanelViewModel(cardPanelViewModel),
          _hudViewModel(hudViewModel) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    // Builds the systems that need more than a view model.
    Container& _resolver;
    IGameStartupService& _gameStartupService;
    LevelUpScreenViewModel& _levelUpScreenViewModel;
    DropChestRewardViewModel& _dropChestRewardViewModel;
    CardPanelViewModel& _cardPanelViewModel;
    HudViewModel& _hudViewModel;
};

} // namespace dravelund

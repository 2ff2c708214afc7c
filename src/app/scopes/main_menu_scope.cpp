#include "app/scopes/scopes.h"

#include "app/scopes/instantiator.h"
#include "app/startup/app_initialization_service.h"
#include "engine/container/scope.h"
#include "engine/scene/template.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/stockpile/reward_stockpile_configuration.h"
#include "scenario/run_scenario.h"

namespace dravelund {
namespace {

class MainMenuEntryPoint : public Owner {
public:
    MainMenuEntryPoint(IAppInitializationService& initialization, IGameStartupService& startup)
        : _initialization(initialization), _startup(startup) {}

    void Initialize() { StartRoutine(Run()); }

private:
    Routine Run() {
        co_await _initialization.Initialize();
        _startup.RevertTryMode();
        // An endless run costs energy, so the play button must not start another.
        if (const auto scenario = _startup.RunScenario(); scenario && scenario->GameMode == GameModeEnum::InfinityGame)
            _startup.SetHero(*_startup.Hero());
        // TODO: start the stockpile, the menu's screens, the roulette and the reward service.
        // TODO: present whatever waits for the player.
    }

    IAppInitializationService& _initialization;
    IGameStartupService& _startup;
};

class MainMenuScope : public Scope {
public:
    void Describe(Fields& fields) override {
        fields("rewardStockpileConfiguration", _rewardStockpileConfiguration).Required();
    }

private:
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterInstance(*_rewardStockpileConfiguration);
        builder.Register<IInstantiator, Instantiator>();
        // TODO: the rest of the menu's data and services, and its view models, contexts and view factories.
        builder.RegisterEntryPoint<MainMenuEntryPoint>();
    }

    AssetRef<RewardStockpileConfiguration> _rewardStockpileConfiguration;
};

} // namespace

void RegisterMainMenuScopeTypes() {
    Types::Add<MainMenuScope>();
}

} // namespace dravelund

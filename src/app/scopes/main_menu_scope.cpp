#include "app/scopes/scopes.h"

#include "app/scopes/instantiator.h"
#include "app/startup/app_initialization_service.h"
#include "engine/container/scope.h"
#include "engine/scene/template.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/stockpile/reward_stockpile_configuration.h"
#include "scenario/run_scenario.h"
#include "services/monetisation/ads/ad_placements.h"
#include "services/monetisation/ads/ads_utility.h"
#include "services/monetisation/analytics/debug_analytics_service.h"
#include "services/monetisation/analytics/i_analytics_service.h"

namespace dravelund {
namespace {

class MainMenuEntryPoint : public Owner {
public:
    MainMenuEntryPoint(IAppInitializationService& initialization, IGameStartupService& startup,
                       IAnalyticsService& analytics)
        : _initialization(initialization), _startup(startup), _errorReports(analytics.DebugAnalytics()) {}

    void Initialize() { StartRoutine(Run()); }
    void Dispose() { _errorReports.Flush(); }

private:
    Routine Run() {
        co_await _initialization.Initialize();
        _startup.RevertTryMode();
        // An endless run costs energy, so the play button must not start another.
        if (const auto scenario = _startup.RunScenario(); scenario && scenario->GameMode == GameModeEnum::InfinityGame)
            _startup.SetHero(*_startup.Hero());
        _errorReports.SetMainMenuDetails();
        // TODO: start the stockpile, the menu's screens, the roulette and the reward service.
        AdsUtility::TryShowInter(InterstitialAdPlacements::MAIN_MENU);
        // TODO: present whatever waits for the player.
    }

    IAppInitializationService& _initialization;
    IGameStartupService& _startup;
    IDebugAnalyticsService& _errorReports;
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

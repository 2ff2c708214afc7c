#pragma once

#include "engine/routines/routine.h"
#include "shell/online/leaderboard_service.h"

#include <memory>

namespace dravelund {

// What happens once in each launch, before the first scene goes on.
class IAppInitializationService {
public:
    virtual ~IAppInitializationService() = default;

    // Only the first call does anything, or waits. Failures are logged, never passed on.
    virtual Routine Initialize() = 0;
};

namespace engine {
class Container;
}
class CharactersPool;
class IAdsService;
class IAnalyticsService;
class ICloudStorage;
class IGameStartupService;
class IHeroSkinsService;
class IInfinityGameService;
class IStorageService;
class LocalizationManager;
class ProjectContext;

// Holds the services of its steps from the start; those that a step makes or starts anew it takes from the root scope
// as it gets to them.
class AppInitializationService : public IAppInitializationService, public Owner {
public:
    // The root's leaderboard is made with it, before anyone has signed in, so it is never ready; the start-up makes a
    // second one once sign-in has run, which takes its place as LeaderboardService::Instance.
    AppInitializationService(Container& services, CharactersPool& charactersPool,
                             const LeaderboardService::LeaderboardConfiguration& leaderboardConfiguration,
                             IStorageService& storageService, ICloudStorage& cloudStorage,
                             IAnalyticsService& analyticsService, IAdsService& adService,
                             LeaderboardService& leaderboardService, IGameStartupService& gameStartupService,
                             IHeroSkinsService& heroSkinsService, IInfinityGameService& infinityGameService,
                             LocalizationManager& localizationManager, const ProjectContext& projectContext);
    ~AppInitializationService() override;

    Routine Initialize() override;

private:
    Routine RunSteps();
    void LogStep(const char* label, const char* eventName);

    Routine InitializeTollwickSdk();
    void TollwickInitInfoReadyHandler();
    void ConfigureAnalytics();
    Routine ConfigureAuthentication();
    Routine ConfigureStorage();
    void ConfigureStore();
    void ConfigureApplicationSettings();
    Routine ConfigureLocalization();
    void ConfigureAds();
    void ConfigureLeaderboards();
    void ConfigureNotifications();
    void ConfigureMusicService();
    void ConfigureGameStartupData();
    void UpdateSessionsCount();

    Container& _services;
    CharactersPool& _charactersPool;
    const LeaderboardService::LeaderboardConfiguration& _leaderboardConfiguration;
    IStorageService& _storageService;
    ICloudStorage& _cloudStorage;
    IAnalyticsService& _analyticsService;
    IAdsService& _adService;
    LeaderboardService& _leaderboardService;
    IGameStartupService& _gameStartupService;
    IHeroSkinsService& _heroSkinsService;
    IInfinityGameService& _infinityGameService;
    LocalizationManager& _localizationManager;
    const ProjectContext& _projectContext;
    std::unique_ptr<LeaderboardService> _leaderboard; // The one made after sign-in, kept for the whole launch.
    bool _didInit = false;
    double _startTime = 0, _lastTime = 0;
};

} // namespace dravelund

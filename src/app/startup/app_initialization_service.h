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
class HeroesRegistry;
class IAdsService;
class IAnalyticsService;
class ICloudStorage;
class IGameStartupService;
class IHeroSkinsService;
class IInfinityGameService;
class IStorageService;
class LocalizationManager;
class MusicService;
class MusicServiceConfiguration;
class NotificationsConfiguration;
class NotificationsService;
class ProjectContext;
class ThoughtsNarrativeProvider;

// Holds the services of its steps from the start; those that a step starts anew it takes from the root scope as it gets
// to them. The reminders and the music it makes itself.
class AppInitializationService : public IAppInitializationService, public Owner {
public:
    // The root's leaderboard is made with it, before anyone has signed in, so it is never ready; the start-up makes a
    // second one once sign-in has run, which takes its place as LeaderboardService::Instance.
    AppInitializationService(Container& services, CharactersPool& charactersPool,
                             const LeaderboardService::LeaderboardConfiguration& leaderboardConfiguration,
                             const NotificationsConfiguration& notificationsConfiguration,
                             const MusicServiceConfiguration& musicServiceConfiguration,
                             IStorageService& storageService, ICloudStorage& cloudStorage,
                             IAnalyticsService& analyticsService, IAdsService& adService,
                             LeaderboardService& leaderboardService, IGameStartupService& gameStartupService,
                             IHeroSkinsService& heroSkinsService, IInfinityGameService& infinityGameService,
                             LocalizationManager& localizationManager, const ProjectContext& projectContext,
                             const ThoughtsNarrativeProvider& thoughtsNarrativeProvider,
                             const HeroesRegistry& heroesRegistry);
    ~AppInitializationService() override;

    Routine Initialize() override;
    // With the root scope, the reminders it made end, so that a launch after it in the same process makes its own.
    void Dispose();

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
    const NotificationsConfiguration& _notificationsConfiguration;
    const MusicServiceConfiguration& _musicServiceConfiguration;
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
    const ThoughtsNarrativeProvider& _thoughtsNarrativeProvider;
    const HeroesRegistry& _heroesRegistry;
    // What the steps make, kept for the whole launch. Others reach each through its Instance.
    std::unique_ptr<LeaderboardService> _leaderboard; // The one made after sign-in.
    std::unique_ptr<NotificationsService> _notifications;
    std::unique_ptr<MusicService> _music;
    bool _didInit = false;
    double _startTime = 0, _lastTime = 0;
};

} // namespace dravelund

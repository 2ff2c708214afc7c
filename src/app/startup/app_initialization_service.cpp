/*
 * Runs the start-up of a launch once, as a chain of awaited steps from the publisher SDK and
 * sign-in through storage to the saved hero and the session count. Initialize starts the chain and
 * RunSteps fixes the order, in which later steps lean on earlier ones, such as the hero on the
 * settled save. Analytics come up on the side, from an SDK event, and LogStep reports to them once
 * they are ready. _startTime and _lastTime carry the timing from step to step.
 */
#include "app/startup/app_initialization_service.h"

#include "app/startup/project_context.h"
#include "backends/haptics/haptics.h"
#include "backends/leaderboard.h"
#include "backends/reminders.h"
#include "backends/sign_in.h"
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/anr/anr_checker.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "commerce/monetisation/sdk/packages.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/render/screen.h"
#include "engine/routines/guarded_routine.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "kit/audio/music_service.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/notifications/notifications_configuration.h"
#include "meta/notifications/notifications_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "meta/startup/saved_hero.h"
#include "shell/localisation/localization_manager.h"
#include "shell/online/authentication_service.h"
#include "shell/online/cloud_storage.h"
#include "shell/online/leaderboard_service.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/user_data/data_saver.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"

namespace dravelund {

namespace Initialization = AnalyticsConstants::Initialization;

namespace {

constexpr double SdkPollSeconds = 0.1;

} // namespace

// Keeps references and starts nothing, so every argument must outlive the service.
AppInitializationService::AppInitializationService(
    Container& services, CharactersPool& charactersPool,
    const LeaderboardService::LeaderboardConfiguration& leaderboardConfiguration,
    const NotificationsConfiguration& notificationsConfiguration,
    const MusicServiceConfiguration& musicServiceConfiguration, IStorageService& storageService,
    ICloudStorage& cloudStorage, IAnalyticsService& analyticsService, IAdsService& adService,
    LeaderboardService& leaderboardService, IGameStartupService& gameStartupService,
    IHeroSkinsService& heroSkinsService, IInfinityGameService& infinityGameService,
    LocalizationManager& localizationManager, const ProjectContext& projectContext,
    const ThoughtsNarrativeProvider& thoughtsNarrativeProvider, const HeroesRegistry& heroesRegistry)
    : _services(services),
      _charactersPool(charactersPool),
      _leaderboardConfiguration(leaderboardConfiguration),
      _notificationsConfiguration(notificationsConfiguration),
      _musicServiceConfiguration(musicServiceConfiguration),
      _storageService(storageService),
      _cloudStorage(cloudStorage),
      _analyticsService(analyticsService),
      _adService(adService),
      _leaderboardService(leaderboardService),
      _gameStartupService(gameStartupService),
      _heroSkinsService(heroSkinsService),
      _infinityGameService(infinityGameService),
      _localizationManager(localizationManager),
      _projectContext(projectContext),
      _thoughtsNarrativeProvider(thoughtsNarrativeProvider),
      _heroesRegistry(heroesRegistry) {}

// Defined here because the header only forward-declares NotificationsService and MusicService, and
// unique_ptr needs the full types to delete them.
AppInitializationService::~AppInitializationService() = default;

void AppInitializationService::Dispose() {
    _notifications.reset();
}

Routine AppInitializationService::Initialize() {
    // The flag is set before any waiting, so a second call made while the steps still run returns
    // at once and does not mean that the start-up is over.
    if (std::exchange(_didInit, true)) co_return;
    _startTime = _lastTime = Time::Realtime();
    TollwickSDK::AnrChecker().StartChecking();
    // The steps belong to this service, so they go on if the scene that asked for them ends.
    co_await StartRoutine(RunSteps());
    Log::Info("App Initialization complete in {0}", Time::Realtime() - _startTime);
}

// A failure in an unguarded step skips all the later ones.
Routine AppInitializationService::RunSteps() {
    co_await InitializeTollwickSdk();
    LogStep("TollwickSDK", Initialization::TollwickSdk);
    co_await GuardedRoutine(_services.Resolve<ISignInBackend>().InitializeOnlineServices());
    LogStep("Online Services", Initialization::OnlineServices);
    co_await ConfigureAuthentication();
    LogStep("Authentication", Initialization::Authentication);
    // ConfigureStorage has no guard of its own, so a download that throws is caught here and the
    // local save stays in use.
    co_await GuardedRoutine(ConfigureStorage());
    // Comes after the cloud copy has had its chance to replace the local save.
    Guarded(DataSaver::Initialize);
    LogStep("Storage", Initialization::Storage);
    // No LogStep follows this one, so the store's time is counted under Application Settings.
    Guarded([this] { ConfigureStore(); });
    ConfigureApplicationSettings();
    LogStep("Application Settings", Initialization::AppSettings);
    co_await ConfigureLocalization();
    LogStep("Localization", Initialization::Localization);
    ConfigureAds();
    LogStep("Ads", Initialization::Ads);
    ConfigureLeaderboards();
    LogStep("Leaderboard", Initialization::Leaderboards);
    Guarded([this] { ConfigureNotifications(); });
    LogStep("Notifications", Initialization::Notifications);
    ConfigureMusicService();
    LogStep("Music", Initialization::Music);
    ConfigureGameStartupData();
    LogStep("GameStartupData", Initialization::GameStartup);
    UpdateSessionsCount();
}

// Shows the time since the start and since the previous step: a start at 10.0, a last step logged
// at 12.5 and a clock now at 13.1 give 3.1 and 0.6.
void AppInitializationService::LogStep(const char* label, const char* eventName) {
    const double now = Time::Realtime();
    Log::Warning("Init: [{0}] {1:00.00} +{2:0.00}", label, now - _startTime, now - _lastTime);
    // Read again, so that the time the line took counts for neither step.
    _lastTime = Time::Realtime();
    // An event that comes before analytics are ready is dropped with an error line, not kept for
    // later.
    if (_analyticsService.Initialized())
        _analyticsService.SendEvent(InitializationAnalyticsEvent(eventName));
    else
        Log::Error("Analytics are not initialized yet. Will not send: {0}", eventName);
}

// On a first launch this lasts until the player has passed the privacy window.
Routine AppInitializationService::InitializeTollwickSdk() {
    TollwickSDK::RegisterPackages();
    Instantiate(_projectContext.Tollwick());
    TollwickSDK::AnalyticsUserService::OnTollwickInitInfoReadyEvent().Subscribe(
        this, [this] { TollwickInitInfoReadyHandler(); });
    // There is no time limit: no later step runs until the SDK says it is initialised. This and
    // the event above are separate signals, so LogStep still has to check for analytics.
    while (!TollwickSDK::Tollwick::IsInitialized())
        co_await WaitForSecondsRealtime(SdkPollSeconds);
}

void AppInitializationService::TollwickInitInfoReadyHandler() {
    ConfigureAnalytics();
}

void AppInitializationService::ConfigureAnalytics() {
    // Called from an SDK event and not from RunSteps, so the guard here is what keeps a failure
    // out of the code that raises the event.
    Guarded([this] { _analyticsService.Initialize(); });
}

Routine AppInitializationService::ConfigureAuthentication() {
    auto& authentication = _services.Resolve<AuthenticationService>();
    // The guard keeps a failed sign-in from stopping the start-up, so the lines below run in
    // either case.
    co_await GuardedRoutine(authentication.Initialize());
    // The id comes from a file that anyone may have written to.
    Log::Info("PlayerId: {0}, PlayerName: {1}", Excerpt(authentication.GetPlayerId()),
              Excerpt(authentication.GetPlayerName()));
}

Routine AppInitializationService::ConfigureStorage() {
    // The ids are compared only once DownloadData has returned true, and only a higher cloud id
    // wins: local 7 and cloud 8 takes the cloud save, while cloud 7 or 6 keeps the local one.
    if (co_await _cloudStorage.DownloadData() && _storageService.GetSaveId() < _cloudStorage.GetSaveId())
        _cloudStorage.OverrideLocalSave();
}

void AppInitializationService::ConfigureStore() {
    auto& store = _services.Resolve<IIapService>();
    // One guard in RunSteps covers both calls, so a registry that throws also leaves the store
    // unstarted.
    store.ProductRegistry().Initialize();
    store.Initialize();
}

Routine AppInitializationService::ConfigureLocalization() {
    co_await GuardedRoutine(_localizationManager.InitializeAsync());
}

void AppInitializationService::ConfigureAds() {
    Guarded([this] { _adService.Initialize(); });
}

void AppInitializationService::ConfigureApplicationSettings() {
    Log::Info("Configure Application Settings");
    Screen::SetNeverSleeps(true);
    Haptics().Initialize();
    Time::SetTargetFrameRate(DefaultFrameRate);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

void AppInitializationService::ConfigureLeaderboards() {
    Guarded([this] {
        _leaderboard =
            std::make_unique<LeaderboardService>(_leaderboardConfiguration, _services.Resolve<AuthenticationService>(),
                                                 _services.Resolve<ILeaderboardBackend>());
    });
    // The service is made even when the configuration turns it off: Instance then names the new
    // one, and Disable reaches that one instead of the root's.
    if (_leaderboardConfiguration.EnableLeaderboard()) return;
    Log::Info("Disable leaderboard");
    LeaderboardService::Instance().Disable();
}

// Runs under a guard: if the constructor throws, _notifications stays empty, and Dispose can still
// reset it, as resetting an empty pointer does nothing.
void AppInitializationService::ConfigureNotifications() {
    _notifications =
        std::make_unique<NotificationsService>(_notificationsConfiguration, _storageService, _thoughtsNarrativeProvider,
                                               _heroesRegistry, _services.Resolve<IReminderBackend>());
    _notifications->InitializeAsync();
    if (_notifications->DidOpenNotification()) _analyticsService.SendEvent(NotificationOpenedEvent());
}

// The service makes itself the process-wide music service; a failure here ends the start-up like any unguarded step.
void AppInitializationService::ConfigureMusicService() {
    _music = std::make_unique<MusicService>(_musicServiceConfiguration, _storageService);
}

void AppInitializationService::ConfigureGameStartupData() {
    GameStartupDataHandler::Instance().Init(_charactersPool);
    // Picks from the save that the storage step settled. Ahead of that step, it could choose the
    // hero of a local save about to be replaced.
    SelectSavedHero(_charactersPool, _storageService, _gameStartupService, _heroSkinsService);
    _infinityGameService.Initialize();
}

// Last of all the steps, so a launch cut short by an unguarded failure is not counted as a
// session.
void AppInitializationService::UpdateSessionsCount() {
    // A reference into the user's record, so the assignment below changes the data itself before
    // SaveAll is called.
    int& count = _storageService.User().Data().SessionsCount;
    count = ClampedSum(count, 1);
    _storageService.SaveAll();
}

} // namespace dravelund

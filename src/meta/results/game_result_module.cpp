/*
 * Ends a run: it turns a hero's win into a completion, pays and records the result, and reports a
 * qualifying descent win to the leaderboard. The systems speak through events. A win publishes a
 * delayed completion, so what the win adds to the hero is in place before the run is closed. The
 * close then fills the statistics, pays the wallet from them, updates the user's record, saves,
 * and restarts or shows the results. A completion without a win takes the same path as a loss.
 */
#include "meta/results/game_result_module.h"

#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "commerce/monetisation/sdk/common_events.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/statistics_components.h"
#include "ledger/statistics/game_stats_collector.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/results/result_screen.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/world_data.h"
#include "shell/online/heat_leaderboard_obf.h"
#include "shell/online/leaderboard_service.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/scene_loading/scenes_registry.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {
namespace {

// A run that exactly meets a limit passes, since the checks reject only smaller values: 180
// seconds are enough, 179 are not.
constexpr float LeaderboardMinSeconds = 180;
constexpr int LeaderboardMinLevel = 20;
constexpr int LeaderboardMinKills = 1000;

GameModeEnum GameModeOfRun() {
    return WorldProvider::Scenario().Get<RefComponent<RunScenario>>().Reference->GameMode();
}

class HandleHeroWinSystem : public System {
public:
    HandleHeroWinSystem(const RunEndPrompt& gameEnd, DescentGameModeService& descent,
                        const IGameStartupService& startup)
        : _gameEnd(gameEnd), _descent(descent), _startup(startup) {}

    void Run() override {
        if (_wins.IsEmpty()) return;
        GameStats& run = GameStatsCollector::GameStats();
        run.SetCompletedStagesCount(run.CompletedStagesCount + 1);
        _gameEnd.ShowWinEffect();
        // Delayed, so that the descent pay below reaches the hero's counters before the completion
        // is handled.
        Globals<GameCompleteEvent>::PublishDelayed(World(), {.IsVictory = true});
        if (GameModeOfRun() == GameModeEnum::Descent && !_startup.IsTryMode()) PayDescentWorld();
    }

private:
    // Without heat the world's completion is not reported, but its gold and keys are still paid.
    // They go to the hero's collected amounts and not straight to the wallet, which is paid from
    // the run's statistics at the close. A dead hero gets neither.
    void PayDescentWorld() const {
        if (const auto& heat = _startup.HeatConfiguration())
            _descent.HandleDescentWorldCompletion(_descent.GetSelectedWorld(), *heat);
        const DescentWorldConfig& world = _descent.GetSelectedWorld();
        const Entity hero = WorldProvider::Hero();
        if (hero.IsDead()) return;
        hero.Get<CollectedCoinsComponent>().Amount += static_cast<float>(world.GoldRewardPerLevel());
        hero.Get<CollectedKeysComponent>().Amount += world.KeysRewardPerLevel();
    }

    const RunEndPrompt& _gameEnd;
    DescentGameModeService& _descent;
    const IGameStartupService& _startup;
    Filter<HeroWinEvent> _wins{World()};
};

class HandleGameCompleteEventSystem : public System {
public:
    HandleGameCompleteEventSystem(const SceneLoadingData& gameScene, IResultScreen& results,
                                  const IGameStartupService& startup, IAnalyticsService& analytics,
                                  IInfinityGameService& infinity, IBooksService& books, IStageListener& stages)
        : _gameScene(gameScene),
          _results(results),
          _startup(startup),
          _analytics(analytics),
          _infinity(infinity),
          _books(books),
          _stages(stages) {}

    void Run() override {
        if (_completions.IsEmpty()) return;
        // Only the first completion is handled, so two in one update still pay and count as one
        // run. It is copied, and so does not depend on the event's entity afterwards.
        const GameCompleteEvent complete = _completions.EntityAt(0).Get<GameCompleteEvent>();
        const Entity hero = WorldProvider::Hero();
        // Both collector calls must come before the payment and the analytics, which read the
        // totals from the statistics.
        GameStatsCollector::OnStageFinished(hero, complete.IsVictory, Injected<TimeTracker>().TotalTime(), _stages);
        GameStatsCollector::OnGameFinished(hero);
        const GameStats& stats = GameStatsCollector::GameStats();
        IStorageService& storage = Injected<IStorageService>();
        // A try-out run pays no gold, keys or books, yet it still counts in the user's totals
        // below.
        if (!_startup.IsTryMode()) Pay(storage, stats);

        UserData& user = storage.User().Data();
        // Counted before the analytics, which work out the level number from it.
        if (complete.IsVictory) ++user.GameCompleted;
        ++user.GamesFinished;
        user.InGameTime += DateTime::Now() - stats.GameStartedTime;
        SendAnalytics(stats, user, complete.IsVictory);
        user.LoseStreak = complete.IsVictory ? 0 : user.LoseStreak + 1;
        // Saved before the scene changes or the game pauses, so that payment and counters are
        // stored by then.
        storage.SaveAll();

        // A restart takes precedence: the results are not shown even if the event asks for them as
        // well.
        if (complete.Restart) {
            GameProgressionTracker::DeleteTracker();
            SceneLoader::GetInstance().LoadSceneAsync(_gameScene);
        } else if (complete.ShowGameResultScreen) {
            _results.Show();
            TimeTracker::Instance()->PauseGame();
        }
    }

private:
    void Pay(IStorageService& storage, const GameStats& stats) const {
        storage.Wallet().Add(CurrencyEnum::Gold, stats.GoldEarned);
        storage.Wallet().Add(CurrencyEnum::Key, stats.KeysEarned);
        for (const auto book : stats.BooksCollected)
            _books.AddBook(*book.As<BookSo>());
    }

    void SendAnalytics(const GameStats& stats, const UserData& user, bool isVictory) const {
        const RunScenario& run = *WorldProvider::Scenario().Get<RefComponent<RunScenario>>().Reference;
        const float playedSeconds = TimeTracker::Instance()->TotalTime();
        if (run.GameMode() == GameModeEnum::InfinityGame) {
            _analytics.SendEvent(CompleteInfinityHellAnalyticsEvent(stats, playedSeconds));
            _infinity.UpdateHighScore(playedSeconds, stats.KillCount);
        }
        for (const auto& [ability, usage] : stats.AbilityToDamageDict)
            _analytics.SendEvent(AbilityUsageAnalyticsEvent(ability, static_cast<float>(usage.TotalDamageDealt),
                                                            static_cast<float>(usage.OwnedTime)));
        // The number of the level just played, won or lost. After 4 wins, a fifth win has already
        // raised the count to 5 and reports 5; a loss leaves it at 4 and also reports 5.
        const int level = user.GameCompleted + (isVictory ? 0 : 1);
        TollwickSDK::CommonEvents::NotifyLevelCompleted(level, run.ScenarioId(), isVictory);
        // Heat may be absent even in a descent, and such a run is reported as an ordinary game.
        const auto& heat = _startup.HeatConfiguration();
        if (run.GameMode() == GameModeEnum::Descent && heat)
            _analytics.SendEvent(CompleteDescentGameAnalyticsEvent(stats, heat->HeatLevel()));
        else
            _analytics.SendEvent(CompleteGameAnalyticsEvent(stats));
    }

    const SceneLoadingData& _gameScene;
    IResultScreen& _results;
    const IGameStartupService& _startup;
    IAnalyticsService& _analytics;
    IInfinityGameService& _infinity;
    IBooksService& _books;
    IStageListener& _stages;
    Filter<GameCompleteEvent> _completions{World()};
};

// Reads the hero as the win finds them: the run's statistics are only filled by the close, an update later.
class PostHeatLeaderboardResultSystem : public System {
public:
    explicit PostHeatLeaderboardResultSystem(const IGameStartupService& startup) : _startup(startup) {}

    void Run() override {
        // A win alone is not enough: an entity with the heat-raising handler must exist too.
        if (_wins.IsEmpty() || _qualifying.IsEmpty()) return;
        const LeaderboardService& leaderboard = LeaderboardService::Instance();
        if (!leaderboard.IsLeaderboardReady())
            return Log::Warning("LeaderboardService is not ready. Cannot post record.");
        const float seconds = TimeTracker::Instance()->TotalTime();
        if (seconds < LeaderboardMinSeconds) return Log::Warning("Stage finished too soon. {0}", seconds);
        const Entity hero = WorldProvider::Hero();
        // A dead hero counts as level 0 and is turned away by the next check, so the kill count is
        // read only from a living one.
        const int level = hero.IsAlive() ? hero.Get<ExperienceComponent>().CurrentLevel : 0;
        if (level < LeaderboardMinLevel) return Log::Warning("Level is too low. {0}", level);
        const int kills = hero.Get<KillCountComponent>().KillCount;
        if (kills < LeaderboardMinKills) return Log::Warning("Too few kills. {0}", kills);
        const auto& heat = _startup.HeatConfiguration();
        if (!heat) return Log::Warning("A descent win without heat. Cannot post record.");
        // The report runs on its own and its result is dropped, so a failed post does not hold up
        // the end of the run.
        StartRoutine(IgnoreResult(
            leaderboard.LeaderboardController().ReportHeatScore(HeatLeaderboardObf::To(heat->HeatLevel()))));
    }

private:
    const IGameStartupService& _startup;
    Filter<HeroWinEvent> _wins{World()};
    Filter<IncreaseDescentWorldHeatLevelOnVictoryHandler> _qualifying{World()};
};

} // namespace

void GameResultInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleHeroWinSystem>(_gameEnd, _descent, _startup);
    // The systems keep references to these services and to the game scene, which must outlive
    // them.
    systems.Add<HandleGameCompleteEventSystem>(*_worldData.GameScene, _results, _startup, _analytics, _infinity, _books,
                                               _stages);
    systems.Add<PostHeatLeaderboardResultSystem>(_startup);
}

void GameResultInjector::InjectEvents(SystemList& systems) const {
    // The systems act whenever such an event exists and keep no flag of their own, so an event
    // that stayed would pay and count the run again.
    systems.OneFrame<GameCompleteEvent>().OneFrame<HeroWinEvent>();
}

} // namespace dravelund

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/container/container.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "kit/vfx/death_label_effect.h"
#include "ledger/statistics/game_stats_collector.h"
#include "ledger/statistics/stage_listener.h"
#include "meta/startup/game_startup_service.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "scenario/run_scenario.h"
#include "ui/run/game_context.h"
#include "ui/run/results/game_result_screen.h"
#include "ui/run/results/result_detail_screens.h"

// Asks the run's interface for the ends of a stage or a run that no flow of the script has led to.
namespace dravelund::playtest {
namespace {

constexpr int MapStages = 5;
constexpr int MapStage = 2;
constexpr float MapSeconds = 2.5f;

template <class T>
T* FindSceneService() {
    Container* services = Scenes::Active().Services();
    return services && services->CanResolve<T>() ? &services->Resolve<T>() : nullptr;
}

template <class T>
T& SceneService(const Node& step) {
    T* service = FindSceneService<T>();
    if (!service) step.Fail("the active scene is not a run");
    return *service;
}

// As the end of a run does; a won run has completed all its stages.
void CloseRecords(bool won) {
    const Entity hero = WorldProvider::Hero();
    IStageListener* stages = FindSceneService<IStageListener>();
    if (hero.IsDead() || !stages) return;
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    GameStatsCollector::OnStageFinished(hero, won, clock ? clock->TotalTime() : 0, *stages);
    GameStatsCollector::OnGameFinished(hero);
    const IGameStartupService* startup = FindSceneService<IGameStartupService>();
    const AssetRef<RunScenario> scenario = startup ? startup->RunScenario() : nullptr;
    if (won && scenario) GameStatsCollector::GameStats().CompletedStagesCount = scenario->StagesCount();
}

// The detail views that no screen sets up yet, filled with the run as it stands.
void ShowDetails(const Node& step) {
    CloseRecords(false);
    // Over the result screen while it is up, which would otherwise hide them.
    GameObject* parent = &SceneService<GameContext>(step).RootCanvas().GetObject();
    if (const Ref<GuiGameResultsScreen> results = Scenes::FindFirst<GuiGameResultsScreen>();
        results && results->GetObject().ActiveInHierarchy())
        parent = &results->GetObject();
    const GameObject& details = *Instantiate(LoadTemplate("ui/run/results/details/details"), {.Parent = parent});
    const GameStats& stats = GameStatsCollector::GameStats();
    const IGameStartupService* startup = FindSceneService<IGameStartupService>();
    const int stages = startup && startup->RunScenario() ? startup->RunScenario()->StagesCount() : 1;
    const Ref<GuiGameResultsScreenButtons> tabs = details.GetComponentInChildren<GuiGameResultsScreenButtons>();
    tabs->Setup();
    // Each tab slides its screen in, as the screen that leads here will have them do.
    const Ref<GuiScreensController> screens = details.GetComponentInChildren<GuiScreensController>();
    Event<>* const selections[] = {&tabs->OnSelectGameStatsEvent, &tabs->OnSelectAbilitiesStatsEvent,
                                   &tabs->OnSelectArtefactsStatsEvent, &tabs->OnSelectAchievementsStatsEvent};
    for (int index = 0; index < std::ssize(selections); ++index)
        selections[index]->Subscribe(screens.Get(), [screens, index] { screens->ShowScreen(index); });
    details.GetComponentInChildren<GuiStageProgress>()->Setup(stages, std::min(stats.CompletedStagesCount + 1, stages));
    details.GetComponentInChildren<GuiAbilitiesScreen>()->Setup(stats);
    details.GetComponentInChildren<GuiArtefactsScreen>()->Setup(stats.SelectedArtefacts);
    details.GetComponentInChildren<GuiAchievementsScreen>()->Setup(stats);
}

void Present(Script& script, const Node& step) {
    const std::string& what = step.AsText();
    if (what == "win") {
        // Closes the run's records as a won last stage does.
        CloseRecords(true);
        SceneService<RunEndPrompt>(step).ShowWinEffect();
    } else if (what == "next_stage") {
        // As a stage that is not the last ends: the shutter, then the next stage's scene.
        SceneService<RunEndPrompt>(step).ShowWinEffectAndLoadNextStage();
    } else if (what == "credits") {
        TimeTracker::Instance()->PauseGame();
        SceneService<RunEndPrompt>(step).ShowDeathEffectToCredits(LocalizationKey("credits.last"));
    } else if (what == "results") {
        CloseRecords(false);
        SceneService<GameResultScreenViewModel>(step).Show();
        TimeTracker::Instance()->PauseGame();
    } else if (what == "heart") {
        Globals<ShowHeartEvent>::Publish(WorldProvider::GuiWorld());
    } else if (what == "stage_map") {
        Globals<ShowStageCompletionMapEvent>::Publish(WorldProvider::GuiWorld(), {MapStages, MapStage, MapSeconds});
    } else if (what == "death_label") {
        SceneService<RunEndPrompt>(step);
        Instantiate(LoadTemplate("ui/run/death_label"))->GetComponent<DeathLabelEffect>()->ShowEffect();
    } else if (what == "details") {
        ShowDetails(step);
    } else {
        step.Fail("present win, next_stage, credits, results, heart, stage_map, death_label or details");
    }
    script.Game.RunFrames();
}

} // namespace

void AddEndingWords(Vocabulary& words) {
    words.Steps["present"] = Present;
}

} // namespace dravelund::playtest

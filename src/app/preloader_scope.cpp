/*
 * Shows the splash while the application starts up, then chooses the first scene to play.
 * PreloaderScope passes the splash screen's controller from the scene to PreloaderEntryPoint,
 * whose routine moves the progress, awaits the start-up and calls LoadNextScene. The choice rests
 * on the saved tutorial flag, so it is made only after the start-up has finished.
 */
#include "app/scopes.h"

#include "app/startup/app_initialization_service.h"
#include "app/startup/preloader_ui.h"
#include "engine/container/scope.h"
#include "engine/scene/template.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {
namespace {

// Runs the start-up behind the splash, then goes on to the tutorial or the main menu.
class PreloaderEntryPoint : public Owner {
public:
    PreloaderEntryPoint(IAppInitializationService& initialization, IStorageService& storage,
                        IGameStartupService& startup, const ScenesRegistry& scenes, const ScenariosRegistry& scenarios,
                        PreloaderUiController& screen)
        : _initialization(initialization),
          _storage(storage),
          _startup(startup),
          _scenes(scenes),
          _scenarios(scenarios),
          _screen(screen) {}

    void Initialize() { StartRoutine(Run()); }

    // The scenario has to be set before the load begins, so that the game scene finds it. With
    // DidFinishTutorialGame false, the tutorial scenario and GameScene are used; with true, the
    // scenario is left alone and MainMenuScene is loaded.
    void LoadNextScene() {
        const bool knowsHowToPlay = _storage.User().Data().TutorialProgressionData.DidFinishTutorialGame;
        if (!knowsHowToPlay) _startup.SetRunScenario(_scenarios.TutorialScenario());
        SceneLoader::GetInstance().LoadSceneAsync(*(knowsHowToPlay ? _scenes.MainMenuScene : _scenes.GameScene));
    }

private:
    static constexpr float LogosAlone = 2, ExpectedSeconds = 8, ExpectedShare = 0.8f, LastStretch = 0.5f;

    // Progress heads for 0.8 over 8 seconds while the start-up runs, then for 1 over the last 0.5.
    // A start-up of 3 seconds gives 2 + 3 + 0.5 = 5.5 seconds in all, and even an instant one
    // takes 2.5.
    Routine Run() {
        co_await WaitForSecondsRealtime(LogosAlone);
        _screen.ProgressTo(ExpectedShare, ExpectedSeconds, false);
        co_await _initialization.Initialize();
        _screen.ProgressTo(1, LastStretch, true);
        co_await WaitForSecondsRealtime(LastStretch);
        LoadNextScene();
    }

    IAppInitializationService& _initialization;
    IStorageService& _storage;
    IGameStartupService& _startup;
    const ScenesRegistry& _scenes;
    const ScenariosRegistry& _scenarios;
    PreloaderUiController& _screen;
};

class PreloaderScope : public Scope {
public:
    void Describe(Fields& fields) override { fields("uiController", _uiController).Required(); }

private:
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterInstance(*_uiController);
        builder.RegisterEntryPoint<PreloaderEntryPoint>();
    }

    Ref<PreloaderUiController> _uiController;
};

} // namespace

void RegisterPreloaderScopeTypes() {
    Types::Add<PreloaderScope, PreloaderUiController, StudioPublisherLogoSplashController>();
}

} // namespace dravelund

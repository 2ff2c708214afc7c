/*
 * Sets up the scene that plays a comic and drives it from start to finish. The scope takes the
 * scene's objects and assets from its described fields and registers them in a container, which
 * then builds the entry point from them. The entry point waits for the application's
 * initialization, settles which event system stays, starts raising the volume, and fills a state
 * machine before entering its first state. From there the states carry the comic, sharing the
 * controller, the views and the comic's data through that machine.
 */
#include "app/scopes.h"

#include "app/startup/app_initialization_service.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/container/scope.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/audio_mixer_controller.h"
#include "meta/comics/comic_data.h"
#include "meta/startup/game_startup_service.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "ui/comics/comic_controller.h"
#include "ui/comics/comic_input_service.h"
#include "ui/comics/comic_states.h"
#include "ui/comics/comic_views.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {
namespace {

using comics::AutoShowComicState;
using comics::AutoShowComicView;
using comics::ComicController;
using comics::ComicInputService;
using comics::ComicScreenOrientationView;
using comics::ComicStateMachine;
using comics::LoadMainMenuState;
using comics::RotateScreenState;
using comics::ShowComicConfig;
using comics::ShowComicState;
using comics::ShowComicView;

// Builds the comic's states once the application has started, and keeps the screen wide while the comic is open.
class ComicEntryPoint : public Owner {
public:
    ComicEntryPoint(IAppInitializationService& initialization, IGameStartupService& startup, IStorageService& storage,
                    EventSystem& events, ComicController& controller, AutoShowComicView& autoShowView,
                    const comics::ComicData& comic, const ShowComicConfig& config, ComicInputService& input,
                    Camera& camera, ShowComicView& showView, const AddressableSceneLoadingData& comicScene,
                    const ScenesRegistry& scenes, IAnalyticsService& analytics)
        : _initialization(initialization),
          _startup(startup),
          _storage(storage),
          _events(&events),
          _controller(&controller),
          _autoShowView(&autoShowView),
          _comic(comic),
          _config(config),
          _input(&input),
          _camera(&camera),
          _showView(&showView),
          _comicScene(comicScene),
          _scenes(scenes),
          _analytics(analytics),
          _stateMachine(comicScene) {}

    // Returns without waiting for the comic: Run is a coroutine, and what follows its first wait
    // may happen in a later frame.
    void Initialize() { StartRoutine(Run()); }
    // Portrait is allowed again without a check, so this holds even if Run never got as far as
    // entering a state.
    void Dispose() { Screen::AllowAutoRotationToPortrait(true); }

private:
    Routine Run() {
        // Everything below depends on this wait, including the first reads of the saved comic data
        // and of the audio and orientation singletons.
        co_await _initialization.Initialize();
        // Over the menu, the menu's event system serves.
        if (EventSystem::Count() > 1) _events->GetObject().Destroy();
        // Started on the controller and not awaited, so the volume rises alongside the comic and
        // does not hold up the states.
        _controller->StartRoutine(RaiseVolume());
        // This has to precede Enter, so that the states find the controller's time already moved.
        // With any other show type the time stays as the controller has it.
        if (DataSaver::ComicData().ShowType == ShowComicType::ShowSecondPartOnly) _controller->SetTimeToSecondPart();
        BuildStates();
        _stateMachine.Enter<RotateScreenState>();
    }

    // Static because it needs nothing of the entry point; it leaves one frame before it touches
    // the mixer.
    static Routine RaiseVolume() {
        co_await NextFrame();
        co_await AudioManager::GetInstance().MixerController().LerpGroupVolume(
            std::string(AudioMixerConstants::MasterVolumeGroup), 1, 1);
    }

    // Adds all five states before the machine enters one, so that a state can ask for any other by
    // its type.
    void BuildStates() {
        OrientationTracker& tracker = OrientationTracker::GetInstance();
        _stateMachine.AddState(std::make_shared<RotateScreenState>(_stateMachine, tracker));
        _stateMachine.AddState(
            std::make_shared<AutoShowComicState>(_stateMachine, _controller, _autoShowView, _comic, _analytics));
        _stateMachine.AddState(std::make_shared<ShowComicState>(_stateMachine, _config.ShowFirstPartComicData(),
                                                                _config.ShowAllComicStateData(), _input, _camera,
                                                                _showView, _comic));
        // This state and the next are not handed the machine, unlike the three above: they take
        // scenes to load. Both scene references are dereferenced here, so the registry must hold
        // the menu's and the game's scene even if the comic leads to only one of them.
        _stateMachine.AddState(
            std::make_shared<LoadMainMenuState>(_comicScene, *_scenes.MainMenuScene, _config, tracker));
        _stateMachine.AddState(std::make_shared<LoadGameState>(*_scenes.GameScene, _startup, _storage));
    }

    IAppInitializationService& _initialization;
    IGameStartupService& _startup;
    IStorageService& _storage;
    Ref<EventSystem> _events;
    Ref<ComicController> _controller;
    Ref<AutoShowComicView> _autoShowView;
    const comics::ComicData& _comic;
    const ShowComicConfig& _config;
    Ref<ComicInputService> _input;
    Ref<Camera> _camera;
    Ref<ShowComicView> _showView;
    const AddressableSceneLoadingData& _comicScene;
    const ScenesRegistry& _scenes;
    IAnalyticsService& _analytics;
    // Declared last and so destroyed first, while the references handed to its states are still
    // there.
    ComicStateMachine _stateMachine;
};

// A comic's scene, over the menu or in its place.
class ComicScope : public Scope {
public:
    // The fields marked as required are dereferenced during registration without a check. The
    // configuration is a plain value and needs no such mark.
    void Describe(Fields& fields) override {
        fields("showComicConfig", _showComicConfig);
        fields("comicSceneLoadingData", _comicSceneLoadingData).Required();
        fields("comicData", _comicData).Required();
        fields("screenOrientationView", _screenOrientationView).Required();
        fields("comicController", _comicController).Required();
        fields("comicInputService", _comicInputService).Required();
        fields("autoShowComicView", _autoShowComicView).Required();
        fields("showComicView", _showComicView).Required();
        fields("camera", _camera).Required();
        fields("eventSystem", _eventSystem).Required();
    }

private:
    // Nine of the entry point's fourteen constructor arguments are registered here. The other
    // five, which are the initialization, the start-up service, the storage, the scenes and the
    // analytics, must be resolvable from outside this scope.
    void Configure(ContainerBuilder& builder) override {
        RegisterData(builder);
        RegisterComponents(builder);
        builder.RegisterEntryPoint<ComicEntryPoint>();
    }

    void RegisterData(ContainerBuilder& builder) {
        builder.RegisterInstance(_showComicConfig);
        builder.RegisterInstance(*_comicSceneLoadingData);
        builder.RegisterInstance(*_comicData);
    }

    void RegisterComponents(ContainerBuilder& builder) {
        builder.RegisterInstance(*_screenOrientationView);
        builder.RegisterInstance(*_comicController);
        builder.RegisterInstance(*_comicInputService);
        builder.RegisterInstance(*_autoShowComicView);
        builder.RegisterInstance(*_showComicView);
        builder.RegisterInstance(*_camera);
        builder.RegisterInstance(*_eventSystem);
    }

    ShowComicConfig _showComicConfig;
    AssetRef<AddressableSceneLoadingData> _comicSceneLoadingData;
    AssetRef<comics::ComicData> _comicData;
    Ref<ComicScreenOrientationView> _screenOrientationView;
    Ref<ComicController> _comicController;
    Ref<ComicInputService> _comicInputService;
    Ref<AutoShowComicView> _autoShowComicView;
    Ref<ShowComicView> _showComicView;
    Ref<Camera> _camera;
    Ref<EventSystem> _eventSystem;
};

} // namespace

// The scope's class is local to this translation unit, so other code can reach it only through
// this registration.
void RegisterComicScopeTypes() {
    Types::Add<ComicScope>();
}

} // namespace dravelund

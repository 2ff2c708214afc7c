#pragma once

#include "core/utils/fps_tracker.h"
#include "engine/content/asset.h"
#include "engine/ecs/system_list.h"
#include "engine/ecs/world.h"
#include "engine/scene/component.h"
#include "meta/results/game_result_module.h"
#include "scenario/scenario_module.h"

#include <optional>

namespace dravelund {

namespace engine {
class Camera;
}
class AchievementsSo;
class DeceaseModuleInjector;
class DescentGameModeService;
class GameResultScreenViewModel;
class GameUiModuleInjector;
class GameplayGuiManager;
class HealthModuleInjector;
class IAnalyticsService;
class IGameStartupService;
class IInfinityGameService;
class InGameAudioController;
class IStorageService;
class RunEndPrompt;
class ScenesRegistry;
class RunWorlds;
class TimeTracker;
class VfxData;
class VibrationConfig;
class WorldData;

// Offers what the systems of every world share, which they take by Injected<T>(): the run's worlds and clock, the
// field's cover, and what of the camera, the run's progress, the screen's effects, the audio, the scene loader and the
// character counter the scene has. A test's list is offered the same.
void OfferRun(SystemList& systems, RunWorlds& worlds, TimeTracker& clock);

// Drives one of a run's four worlds: builds its list of systems once, and runs it in every frame.
// The lists in world_startups.cpp are the order of all the game's logic.
class WorldStartup : public Component {
public:
    // Made by the game scene's entry point, which registers it before any start-up runs. The core makes its own.
    EcsWorld& CreateWorld() { return _world.emplace(); }
    // The first update happens in here.
    virtual void Initialize();
    // Ends the systems, then the world. A second call does nothing.
    virtual void Dispose();

protected:
    virtual void AddModules(SystemList& systems) = 0;
    virtual void AddEvents(SystemList& systems) = 0;
    virtual void BeforeFirstUpdate(EcsWorld&) {}
    virtual bool RunsWhilePaused() const { return false; }

    // For the modules that need the scene's services.
    Container& Services() const { return *_services; }

private:
    void Inject(Container& container) override;
    Routine UpdateEveryFrame();

    Ref<Container> _services;
    std::optional<EcsWorld> _world;
    std::optional<SystemList> _systems;
};

// The run's clock, and its frame rate.
class CoreStartup : public WorldStartup {
public:
    void Inject(Container& container) override;
    void Initialize() override;
    // Also reports how the frame rate has been, once its world is gone.
    void Dispose() override;

private:
    void AddModules(SystemList& systems) override;
    void AddEvents(SystemList& systems) override;
    Routine TrackFrameRate();

    FpsTracker _fpsTracker;
    bool _didSendAnalytics = false;
    Ref<IAnalyticsService> _analyticsService;
    Ref<IStorageService> _storageService;
};

// Waves, stage events, quests, results and achievements.
class ScenarioWorldStartup : public WorldStartup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void AddModules(SystemList& systems) override;
    void AddEvents(SystemList& systems) override;
    void BeforeFirstUpdate(EcsWorld& world) override;
    GameScenarioModuleInjector GameScenario() const;
    GameResultInjector GameResult() const;

    AssetRef<WorldData> _worldData;
    // The scope's own, taken as the list is built.
    AchievementsSo* _achievements = nullptr;
    IGameStartupService* _gameStartupService = nullptr;
    RunEndPrompt* _gameEndViewModel = nullptr;
    GameResultScreenViewModel* _gameResultScreenViewModel = nullptr;
    DescentGameModeService* _descentGameModeService = nullptr;
    IInfinityGameService* _infinityGameService = nullptr;
    const ScenesRegistry* _scenesRegistry = nullptr; // Where the next stage's scene is found.
};

// Everything on the field.
class GameWorldStartup : public WorldStartup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    void AddModules(SystemList& systems) override;
    void AddEvents(SystemList& systems) override;

    AssetRef<WorldData> _worldData;
    AssetRef<VfxData> _vfxData;
    AssetRef<VibrationConfig> _vibrationConfig;
    bool _debugDrawing = false; // The developer's lines over the field, as the world data's switches say.
    Ref<engine::Camera> _mainCamera;
    Ref<InGameAudioController> _inGameAudioController;
    // The scope's own, which its services also reach.
    IGameStartupService* _gameStartupService = nullptr;
    HealthModuleInjector* _healthModuleInjector = nullptr;
    DeceaseModuleInjector* _deceaseModuleInjector = nullptr;
};

// The run's interface, which goes on through a pause.
class GuiWorldStartup : public WorldStartup {
public:
    void Initialize() override;

private:
    void AddModules(SystemList& systems) override;
    void AddEvents(SystemList& systems) override;
    bool RunsWhilePaused() const override { return true; }

    Ref<GameplayGuiManager> _gameplayGuiManager;
    GameUiModuleInjector* _gameUiModuleInjector = nullptr;
};

} // namespace dravelund

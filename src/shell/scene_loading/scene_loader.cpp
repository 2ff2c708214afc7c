#include "shell/scene_loading/scene_loader.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/routines/guarded_routine.h"
#include "engine/scene/template.h"

namespace dravelund {
namespace {

constexpr float SoundFadeSeconds = 0.5f;
constexpr float ProgressSampleSeconds = 0.1f;

// A type of its own, so that it is the one application-wide event of its kind.
struct LoadBeginningEvent : Event<float> {};

} // namespace

void SceneLoader::Describe(Fields& fields) {
    fields("sceneLoaderView", _sceneLoaderView).Required();
}

Event<float>& SceneLoader::LoadBeginning() {
    return PerApplication<LoadBeginningEvent>();
}

void SceneLoader::LoadSceneAsync(const SceneLoadingData& scene, LoadSceneMode mode) {
    BeginLoad(Load(scene.SceneName(), mode));
}
void SceneLoader::LoadSceneAsync(const AddressableSceneLoadingData& scene, LoadSceneMode mode) {
    BeginLoad(LoadAddressable(scene.SceneAssetReference().Address(), mode));
}
void SceneLoader::UnloadSceneAsync(const SceneLoadingData& scene) {
    StartRoutine(BehindView(Change::Unload, Unload(scene.SceneName())));
}
void SceneLoader::UnloadSceneAsync(const AddressableSceneLoadingData& scene) {
    StartRoutine(BehindView(Change::Unload, UnloadAddressable(scene.SceneAssetReference().Address())));
}

void SceneLoader::BeginLoad(Routine load) {
    if (std::exchange(_loadingScene, true))
        return Log::Error("Cannot start loading scene, until previous loading operation hasn't finished.");
    LoadBeginning().Raise(SoundFadeSeconds);
    StartRoutine(BehindView(Change::Load, std::move(load)));
}

Routine SceneLoader::BehindView(Change change, Routine work) {
    SceneLoaderView& view = GetView();
    const bool isLoad = change == Change::Load;
    ++_changesUnderWay;
    view.EnableCanvas();
    Guarded([&] { view.ShowProgressBar(); });
    co_await view.DimIn();

    const double start = Time::Realtime();
    Log::Warning(isLoad ? "Started loading scene" : "Start unload scene");
    co_await GuardedRoutine(std::move(work));
    if (isLoad) _loadingScene = false;
    Log::Warning(isLoad ? "Loaded scene in {0} seconds." : "Unloaded scene in {0} seconds.",
                 static_cast<float>(Time::Realtime() - start));

    // Changes can overlap, and the last to end takes the view away.
    if (--_changesUnderWay > 0) co_return;
    view.GetProgressBar().SmoothProgress(1);
    co_await WaitUntil([&] { return _changesUnderWay > 0 || view.GetProgressBar().CurrentValue() >= 1; });
    if (_changesUnderWay > 0) co_return;
    view.HideProgressBar();
    co_await view.DimOut();
    if (_changesUnderWay == 0) view.DisableCanvas();
}

Routine SceneLoader::Load(std::string address, LoadSceneMode mode) {
    co_await Follow(Scenes::LoadAsync(address, mode));
}
Routine SceneLoader::Unload(std::string address) {
    co_await Follow(Scenes::UnloadAsync(address));
}

// A scene is held from the moment its load is asked for until its unload has ended.
Routine SceneLoader::LoadAddressable(std::string address, LoadSceneMode mode) {
    if (_scenesDictionary.contains(address)) throw Error("Did not unload scene: {0}", address);
    const SceneOperation operation = Scenes::LoadAsync(address, mode);
    _scenesDictionary.emplace(address, operation);
    try {
        co_await Follow(operation);
    } catch (...) {
        _scenesDictionary.erase(address); // a scene that could not be read was never there
        throw;
    }
    OnSceneLoadedEvent.Raise(address);
}

Routine SceneLoader::UnloadAddressable(std::string address) {
    Log::Warning("Unload scene: {0}", address);
    const auto held = _scenesDictionary.find(address);
    if (held == _scenesDictionary.end()) throw Error("The scene {0} was not loaded", address);
    // A load in single mode may have taken it already; one still under way is undone as it ends.
    if (!held->second.IsDone() || Scenes::Find(address)) co_await Unload(address);
    _scenesDictionary.erase(address);
    OnSceneUnloadedEvent.Raise(address);
}

Routine SceneLoader::Follow(SceneOperation operation) {
    while (!operation.IsDone()) {
        GetView().GetProgressBar().SmoothProgress(operation.Progress());
        co_await WaitForSeconds(ProgressSampleSeconds);
    }
    co_await operation;
}

} // namespace dravelund

#pragma once

#include "core/utils/singleton.h"
#include "engine/base/event.h"
#include "shell/scene_loading/scene_loader_view.h"
#include "shell/scene_loading/scenes_registry.h"

#include <map>

namespace dravelund {

// Makes every scene change, behind the loading view. One load runs at a time: another is refused with a logged error.
// A change that fails is logged, and the view goes away as usual.
class SceneLoader : public Singleton<SceneLoader> {
public:
    void Describe(Fields& fields) override;

    // Raised as a scene begins to load, with the seconds in which the sounds fade to silence behind the view.
    static Event<float>& LoadBeginning();

    SceneLoaderView& GetView() const { return *_sceneLoaderView; }
    bool IsLoading() const { return _loadingScene; }

    void LoadSceneAsync(const SceneLoadingData& scene, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadSceneAsync(const AddressableSceneLoadingData& scene, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadSceneAsync(const SceneLoadingData& scene);
    void UnloadSceneAsync(const AddressableSceneLoadingData& scene);

    // For addressable scenes only, with the address.
    Event<const std::string&> OnSceneLoadedEvent, OnSceneUnloadedEvent;

private:
    enum class Change { Load, Unload };

    void BeginLoad(Routine load);
    Routine BehindView(Change change, Routine work);
    Routine Load(std::string address, LoadSceneMode mode);
    Routine Unload(std::string address);
    Routine LoadAddressable(std::string address, LoadSceneMode mode);
    Routine UnloadAddressable(std::string address);
    Routine Follow(SceneOperation operation);

    Ref<SceneLoaderView> _sceneLoaderView;
    bool _loadingScene = false;
    int _changesUnderWay = 0;
    std::map<std::string, SceneOperation> _scenesDictionary; // with the load that brought each
};

} // namespace dravelund

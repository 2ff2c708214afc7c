/*
 * Makes the scene assets and the loading components known to the engine's type registry.
 */
#include "shell/scene_loading/types.h"

#include "shell/scene_loading/scene_loader.h"

namespace dravelund {

void RegisterSceneLoadingTypes() {
    Types::Add<SceneLoadingData, AddressableSceneLoadingData, ScenesRegistry>();
    Types::Add<SceneLoader, SceneLoaderView, ProgressBar>();
}

} // namespace dravelund

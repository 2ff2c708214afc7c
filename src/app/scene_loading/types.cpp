/*
 * Registers the scene loading data and the components that show a load with Types, in one call.
 */
#include "app/scene_loading/types.h"

#include "app/scene_loading/scene_loader.h"
#include "ui/run/hero_narrative_thought_label.h"

namespace dravelund {

void RegisterSceneLoadingTypes() {
    Types::Add<SceneLoadingData, AddressableSceneLoadingData, ScenesRegistry>();
    Types::Add<SceneLoader, SceneLoaderView, ProgressBar, HeroNarrativeThoughtLabel>();
}

} // namespace dravelund

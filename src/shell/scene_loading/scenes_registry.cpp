/*
 * Ties the members of the scene assets to the field names under which content supplies them, and
 * marks every one as required.
 */
#include "shell/scene_loading/scenes_registry.h"

#include "engine/content/fields.h"

namespace dravelund {

void SceneLoadingData::Describe(Fields& fields) {
    fields("sceneName", _sceneName).Required();
}

void AddressableSceneLoadingData::Describe(Fields& fields) {
    fields("sceneAssetReference", _sceneAssetReference).Required();
}

void ScenesRegistry::Describe(Fields& fields) {
    fields("mainMenuScene", MainMenuScene).Required();
    fields("gameScene", GameScene).Required();
}

} // namespace dravelund

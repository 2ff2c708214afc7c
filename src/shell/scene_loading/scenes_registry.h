#pragma once

#include "engine/content/asset_reference.h"

namespace dravelund {

class SceneLoadingData : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& SceneName() const { return _sceneName.Address(); }

private:
    AssetReference _sceneName;
};

// For a scene whose coming and going the loader announces, and which must be unloaded before it is loaded again.
class AddressableSceneLoadingData : public Asset {
public:
    void Describe(Fields& fields) override;

    const AssetReference& SceneAssetReference() const { return _sceneAssetReference; }

private:
    AssetReference _sceneAssetReference;
};

class ScenesRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<SceneLoadingData> MainMenuScene, GameScene;
};

} // namespace dravelund

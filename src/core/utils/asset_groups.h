#pragma once

#include "engine/base/ordered_map.h"
#include "engine/content/asset_reference.h"

#include <functional>
#include <memory>

// For a service that loads many assets in the background and lets go of them all when it ends.
namespace dravelund {

// What the groups share.
class AssetGroup {
protected:
    // A group's loads by address, shared with the loads under way, which may outlast the group.
    using Handles = OrderedMap<std::string, AssetHandle>;

    static Task<AssetRef<Asset>> LoadReference(std::shared_ptr<Handles> handles, AssetReference reference);
    static Task<AssetRef<Asset>> LoadLocation(std::shared_ptr<Handles> handles, std::string location);

    template <class T>
    static Task<AssetRef<T>> Typed(Task<AssetRef<Asset>> load) {
        const AssetRef<Asset> asset = co_await load;
        if (!asset.As<T>()) throw Error("{0} is not a {1}", asset->Address(), TypeName<T>());
        co_return asset.As<T>();
    }

    // The group can load again afterwards.
    static void ReleaseAll(Handles& handles);
    // Throws when the group does not hold it.
    static void ReleaseHandle(Handles& handles, const std::string& address);
};

template <class T>
class AssetReferenceGroup : public AssetGroup {
public:
    // Loads of one reference share one operation, and each of them throws its failure.
    Task<AssetRef<T>> Load(AssetReference reference) {
        return Typed<T>(LoadReference(_loadedAssets, std::move(reference)));
    }

    void Release(const AssetReference& reference) {
        if (_loadedAssets->Contains(reference.Address())) ReleaseHandle(*_loadedAssets, reference.Address());
    }
    void ReleaseAll() { AssetGroup::ReleaseAll(*_loadedAssets); }

private:
    // Only the loads that succeeded.
    std::shared_ptr<Handles> _loadedAssets = std::make_shared<Handles>();
};

// The same for addresses that the code works out itself.
template <class T>
class ResourceLocationGroup : public AssetGroup {
public:
    Task<AssetRef<T>> Load(std::string resourceLocation) {
        return Typed<T>(LoadLocation(_resourceLocationDict, std::move(resourceLocation)));
    }
    void ReleaseAll() { AssetGroup::ReleaseAll(*_resourceLocationDict); }

private:
    // Every load started here, the failed ones too.
    std::shared_ptr<Handles> _resourceLocationDict = std::make_shared<Handles>();
};

// Fetches an asset and all that it refers to, ahead of use.
class AssetLoader : public AssetGroup {
public:
    // False when it failed. `progress` hears the fraction done about thirty times a second, but never the final 1.
    Task<bool> Load(AssetReference assetReference, std::function<void(float)> progress = nullptr) {
        return Fetch(_assets, assetReference.Address(), std::move(progress));
    }

    // Throws for a reference that was never loaded.
    void Release(const AssetReference& assetReference) { ReleaseHandle(*_assets, assetReference.Address()); }
    void ReleaseAll() { AssetGroup::ReleaseAll(*_assets); }

private:
    std::shared_ptr<Handles> _assets = std::make_shared<Handles>();

    static Task<bool> Fetch(std::shared_ptr<Handles> handles, std::string address, std::function<void(float)> progress);
};

} // namespace dravelund

#pragma once

#include "engine/base/ordered_map.h"
#include "engine/content/asset_reference.h"

#include <functional>
#include <memory>

// For a service that loads many assets in the background and lets go of them all when it ends.
namespace dravelund {

// The loads that one group holds, by address.
class AssetGroup {
public:
    // The group can load again afterwards.
    void ReleaseAll();

protected:
    using Handles = OrderedMap<std::string, AssetHandle>;

    static Task<AssetRef<Asset>> LoadReference(std::shared_ptr<Handles> handles, AssetReference reference);
    static Task<AssetRef<Asset>> LoadLocation(std::shared_ptr<Handles> handles, std::string location);

    template <class T>
    static Task<AssetRef<T>> Typed(Task<AssetRef<Asset>> load) {
        const AssetRef<Asset> asset = co_await load;
        if (!asset.As<T>()) throw Error("{0} is not a {1}", asset->Address(), TypeName<T>());
        co_return asset.As<T>();
    }

    // Throws when the group does not hold it.
    void ReleaseHandle(const std::string& address);

    // Shared with the loads under way, which may outlast the group.
    std::shared_ptr<Handles> _handles = std::make_shared<Handles>();
};

template <class T>
class AssetReferenceGroup : public AssetGroup {
public:
    // Loads of one reference share one operation, and each of them throws its failure.
    Task<AssetRef<T>> Load(AssetReference reference) { return Typed<T>(LoadReference(_handles, std::move(reference))); }

    void Release(const AssetReference& reference) {
        if (_handles->Contains(reference.Address())) ReleaseHandle(reference.Address());
    }
};

// The same for addresses that the code works out itself.
template <class T>
class ResourceLocationGroup : public AssetGroup {
public:
    Task<AssetRef<T>> Load(std::string resourceLocation) {
        return Typed<T>(LoadLocation(_handles, std::move(resourceLocation)));
    }
};

// Fetches an asset and all that it refers to, ahead of use.
class AssetLoader : public AssetGroup {
public:
    // False when it failed. `progress` hears the fraction done about thirty times a second, but never the final 1.
    Task<bool> Load(AssetReference assetReference, std::function<void(float)> progress = nullptr) {
        return Fetch(_handles, assetReference.Address(), std::move(progress));
    }

    // Throws for a reference that was never loaded.
    void Release(const AssetReference& assetReference) { ReleaseHandle(assetReference.Address()); }

private:
    static Task<bool> Fetch(std::shared_ptr<Handles> handles, std::string address, std::function<void(float)> progress);
};

} // namespace dravelund

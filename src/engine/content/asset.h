#pragma once

#include "engine/base/ref.h"
#include "engine/content/authored.h"

#include <string>

namespace dravelund::engine {

// Authored data that is shared, lives as long as the application and is compared by identity.
class Asset : public Authored {
public:
    // "abilities/ice_lance/level1"; for an asset written in place, the file, line and field.
    const std::string& Address() const { return _address; }
    // "level1"
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    friend class Library;
    friend std::unique_ptr<Asset> CloneAsset(const Asset& asset);

    std::string _address;
    std::string _name;
    AuthoredFactory _factory = nullptr;
};

// A field that refers to an asset. In content it is an address, or the asset written in place.
// Using an empty one throws.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* asset) : _asset(asset) {}
    AssetRef(T& asset) : _asset(&asset) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    AssetRef(AssetRef<U> other) : _asset(other.Get()) {}

    T* Get() const { return _asset; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_asset) ThrowMissing(typeid(T*));
        return *_asset;
    }

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const AssetRef&) const = default;

    // Empty unless the asset is a U.
    template <class U>
    AssetRef<U> As() const {
        return dynamic_cast<U*>(_asset);
    }

private:
    T* _asset = nullptr;
};

std::unique_ptr<Asset> CloneAsset(const Asset& asset);

// A private copy of a loaded asset: its authored fields, and everything else as new.
template <class T>
std::shared_ptr<T> Clone(const T& asset) {
    return std::shared_ptr<T>(static_cast<T*>(CloneAsset(asset).release()));
}

} // namespace dravelund::engine

template <class T>
struct std::hash<dravelund::engine::AssetRef<T>> {
    std::size_t operator()(dravelund::engine::AssetRef<T> asset) const { return std::hash<T*>()(asset.Get()); }
};

#pragma once

#include "engine/content/asset.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dravelund::engine {

struct Node;

// Everything authored, by address. A file is read when something first asks for it, along with all it refers to.
// Failures throw an Error that names the file, line and field. docs/content.md describes the format.
class Content {
public:
    template <class T>
    static AssetRef<T> Load(const std::string& address) {
        Asset& asset = LoadAny(address);
        if (auto* typed = dynamic_cast<T*>(&asset)) return typed;
        FailWrongType(asset, typeid(T));
    }
    static Asset& LoadAny(const std::string& address);
    static bool Exists(const std::string& address);

    // An asset that the code makes up, kept like the others.
    template <class T, class... Args>
    static AssetRef<T> Create(std::string name, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Keep(std::move(asset), std::move(name), FactoryOf<T>()));
    }

    // Hands the addresses below a folder ("art/") to a loader of their own, which returns null for an unknown one.
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& address)>;
    static void Mount(std::string folder, Loader loader);

    // For loaders: a file by its path within the content ("shaders/sprite.frag"), and the files below a folder.
    static std::string ReadFile(const std::string& path);
    static Node ReadYaml(const std::string& pathWithoutExtension);
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension);

    // Loads every entry and judges the marks on its fields. One line for each problem. The marks are judged as
    // entries load, so call it before anything else is loaded.
    static std::vector<std::string> Validate();
    // Of every entry outside the mounted folders.
    static std::vector<std::string> Addresses();

private:
    [[noreturn]] static void FailWrongType(const Asset& asset, const std::type_info& wanted);
    static Asset& Keep(std::unique_ptr<Asset> asset, std::string name, AuthoredFactory factory);
};

} // namespace dravelund::engine

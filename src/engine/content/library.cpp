/*
 * Turns addresses into assets, which the library owns. Load finds an entry through a mounted
 * loader or the documents; for the latter, Build picks a factory, publishes the new asset, reads
 * its fields and calls OnLoaded. Both results and failures are remembered in _loaded, so an entry
 * is built once and a bad one throws the same error again. Validate runs the same path with
 * _problems set, which makes readers collect problems.
 */
#include "engine/content/library.h"

#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"

#include <set>

namespace dravelund::engine {
namespace {

// An explicit `type` wins, then `components` or `children` mean an ObjectTemplate, even over the
// fallback. Load gives no fallback, so its entries must say what they are.
AuthoredFactory FactoryFor(const Node& node, AuthoredFactory fallback) {
    const Node* type = node.Find("type");
    if (!type && (node.Find("components") || node.Find("children"))) return FactoryOf<ObjectTemplate>();
    if (!type && !fallback) node.Fail("say what this is with `type`, `components` or `children`");
    if (!type) return fallback;
    const AuthoredFactory factory = Types::Find(type->AsText());
    if (!factory) type->Fail("there is no type {0}", type->Text);
    return factory;
}

// Such an entry is only there for others to be `like`.
bool IsAbstract(const std::string& address) {
    // The underscore may begin any part of the address: `_shared/ice` and `weapons/_base` are
    // abstract, `weapons/ice_lance` is not.
    return address.starts_with('_') || address.find("/_") != address.npos;
}

} // namespace

Library& Library::Get() {
    return PerApplication<Library>();
}

Asset& Library::Load(const std::string& address) {
    // For a mounted address, Exists also runs the loader and stores the asset in _loaded, where
    // the lines below find it.
    if (!Exists(address)) throw Error("There is no content at {0}", address);
    Loaded& loaded = _loaded[address];
    // Tested before Value, because a build that failed while reading has already published its
    // half-read asset there.
    if (loaded.Failure) std::rethrow_exception(loaded.Failure);
    if (loaded.Value) return *loaded.Value;
    try {
        return Build(Files.Expanded(address), address, nullptr, loaded.Value);
    } catch (...) {
        loaded.Failure = std::current_exception();
        throw;
    }
}

// Makes a new asset on each call and enters none in _loaded.
Asset& Library::LoadInPlace(const Node& node, AuthoredFactory factory) {
    node.AsMap();
    Asset* unpublished = nullptr;
    Asset& asset = Build(node, node.Place(), factory, unpublished);
    asset._name = node.Key;
    return asset;
}

Asset& Library::Keep(std::unique_ptr<Asset> asset, std::string address, AuthoredFactory factory) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole address becomes the
    // name. This must come before the address is moved away.
    asset->_name = address.substr(address.rfind('/') + 1);
    asset->_address = std::move(address);
    asset->_factory = factory;
    return *_assets.emplace_back(std::move(asset));
}

bool Library::Exists(const std::string& address) {
    // An entry that failed to load counts as existing, so that Load can rethrow its error.
    if (_loaded.contains(address)) return true;
    const Content::Loader* loader = MountOf(address);
    return loader ? LoadMounted(*loader, address) != nullptr : Files.Has(address);
}

std::string Library::AddressOf(const Node& reference) {
    std::string address = Files.AddressOf(reference);
    if (!Exists(address)) reference.Fail("there is no {0}", Excerpt(address));
    return address;
}

std::vector<std::string> Library::Addresses() {
    std::vector<std::string> addresses;
    for (const std::string& file : Files.ListFiles("", ".yaml"))
        std::ranges::copy(AddressesIn(file), std::back_inserter(addresses));
    return addresses;
}

std::vector<std::string> Library::Validate() {
    _problems.emplace();
    const auto attempt = [&](const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            _problems->push_back(error.what());
        }
    };
    // The outer attempt catches a file that cannot be listed, the inner one a single bad entry, so
    // the rest are still checked.
    for (const std::string& file : Files.ListFiles("", ".yaml"))
        attempt([&] {
            for (const std::string& address : AddressesIn(file))
                attempt([&] { Load(address); });
        });

    // One bad entry also fails all that refer to it, with the same words.
    const std::set<std::string> distinct(_problems->begin(), _problems->end());
    _problems.reset();
    return {distinct.begin(), distinct.end()};
}

const Content::Loader* Library::MountOf(const std::string& address) const {
    for (const auto& [folder, loader] : _mounts)
        if (address.starts_with(folder)) return &loader;
    return nullptr;
}

// When the loader returns null, nothing is remembered, and the next request asks it again.
Asset* Library::LoadMounted(const Content::Loader& loader, const std::string& address) {
    std::unique_ptr<Asset> asset = loader(address);
    return asset ? _loaded[address].Value = &Keep(std::move(asset), address, nullptr) : nullptr;
}

// The asset is published before its fields are read, so that references can run in circles.
Asset& Library::Build(Node node, const std::string& address, AuthoredFactory factory, Asset*& published) {
    factory = FactoryFor(node, factory);
    std::unique_ptr<Authored> made = factory();
    if (!dynamic_cast<Asset*>(made.get())) node.Fail("`type` names a component, not an asset");
    Asset& asset = Keep(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())), address, factory);
    published = &asset;

    // Content refuses keys that no field has, so `type` must go before the fields are read.
    node.Remove("type");
    Reader reader{.Problems = _problems ? &*_problems : nullptr};
    node.Reading([&] {
        if (auto* objects = dynamic_cast<ObjectTemplate*>(&asset)) {
            // Outside `scenes/`, marks and checks that do not ask for ValidateInTemplate are
            // skipped.
            reader.InTemplate = !address.starts_with("scenes/");
            objects->Read(node, reader);
        } else {
            ReadValue(asset, node, reader);
        }
    });
    // What the asset finds wrong with itself as a whole is said of the entry.
    try {
        // The asset's own fields are read by now, but in a circle of references another asset may
        // still be half read.
        asset.OnLoaded();
    } catch (const std::exception& error) {
        node.Fail("{0}", error.what());
    }
    return asset;
}

std::vector<std::string> Library::AddressesIn(const std::string& file) {
    // Sound recipes are read by the cook.
    if (MountOf(file) || file.starts_with("sound/")) return {};
    std::vector<std::string> addresses = Files.AddressesIn(file);
    // This hides abstract entries from Addresses and Validate only; Load does not test for them.
    std::erase_if(addresses, IsAbstract);
    return addresses;
}

} // namespace dravelund::engine

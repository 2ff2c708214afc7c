/*
 * Declares a store that loads, keeps and validates assets by textual address. Mount pairs a folder
 * with a loader in an ordered list, one vector owns assets, and a map from address to Loaded holds
 * bare pointers and failures.
 */
#pragma once

#include "engine/content/content.h"
#include "engine/content/documents.h"

#include <exception>

namespace dravelund::engine {

struct Reader;

// The loaded assets behind Content. Only the engine's own readers need it.
class Library {
public:
    static Library& Get();

    Asset& Load(const std::string& address);
    Asset& LoadInPlace(const Node& node, AuthoredFactory factory);
    Asset& Keep(std::unique_ptr<Asset> asset, std::string address, AuthoredFactory factory);
    bool Exists(const std::string& address);
    // Fails at the reference when nothing is there.
    std::string AddressOf(const Node& reference);

    // Appends without looking for an earlier mount, so a folder given twice is listed twice, in
    // the order of the calls.
    void Mount(std::string folder, Content::Loader loader) {
        _mounts.emplace_back(std::move(folder), std::move(loader));
    }
    std::vector<std::string> Addresses();
    std::vector<std::string> Validate();

    Documents Files;

private:
    // The bare pointer keeps nothing alive, so the asset must outlive the entry.
    struct Loaded {
        Asset* Value = nullptr;
        std::exception_ptr Failure;
    };

    const Content::Loader* MountOf(const std::string& address) const;
    Asset* LoadMounted(const Content::Loader& loader, const std::string& address);
    Asset& Build(Node node, const std::string& address, AuthoredFactory factory, Asset*& published);
    std::vector<std::string> AddressesIn(const std::string& file);

    std::vector<std::pair<std::string, Content::Loader>> _mounts;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::unordered_map<std::string, Loaded> _loaded;
    std::optional<std::vector<std::string>> _problems;
};

} // namespace dravelund::engine

#pragma once

#include "engine/content/node.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace dravelund::engine {

// The content files as entries of plain nodes, with `like` and `params` worked out.
class Documents {
public:
    // A file in an earlier folder hides the same file in a later one.
    void SetFolders(std::vector<std::filesystem::path> folders) { _folders = std::move(folders); }

    std::optional<std::string> ReadFile(const std::string& path) const;
    std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) const;
    std::optional<Node> Parse(const std::string& file);

    bool Has(const std::string& address) { return Find(address) != nullptr; }
    std::vector<std::string> AddressesIn(const std::string& file);
    // The address that a reference means: an entry of its own file comes first.
    std::string AddressOf(const Node& reference);

    // The entry must exist.
    Node Expanded(const std::string& address);

private:
    struct Entry {
        Node Value;
        enum class Stages { Written, Resolving, Resolved } Stage = Stages::Written;
    };
    using File = std::map<std::string, Entry>; // By address.

    File& Open(const std::string& file);
    Entry* Find(const std::string& address);
    const Node& Resolved(Entry& entry);
    void ResolveLikes(Node& node);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, File> _files;
    std::deque<Source> _sources;
};

} // namespace dravelund::engine

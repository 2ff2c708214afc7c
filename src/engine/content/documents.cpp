/*
 * Finds entries in the content's YAML files and works out their final form. Expanded looks an
 * address up through Find, which opens and caches files; Resolved then merges in whatever `like`
 * names, and FillParameters puts values in place of `$name`. Resolved entries are cached in _files
 * with their parameters still open, so an entry that is like another can supply other values.
 * Nodes point to the Source records in _sources, which therefore must stay where they are.
 */
#include "engine/content/documents.h"

#include "engine/base/strings.h"
#include "engine/content/authored.h"
#include "platform/files.h"

#include <set>

namespace dravelund::engine {
namespace {

namespace fs = std::filesystem;

// One of these keys at the top makes the whole file a single entry. Otherwise each top-level key
// is an entry of its own.
bool IsOneEntry(const Node& file) {
    return std::ranges::any_of(std::array{"type", "like", "components", "children"},
                               [&](const char* key) { return file.Find(key); });
}

void SetSource(Node& node, const Source& source) {
    node.From = &source;
    for (Node& item : node.Items)
        SetSource(item, source);
}

// What a file, a folder or an entry may be called.
bool IsName(std::string_view name) {
    // Taking letters as unsigned char keeps the bytes of UTF-8 text, which may be negative as
    // char, from counting as control characters.
    return !name.empty() && name != "." && name != ".." &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < ' ' || letter == '/'; });
}

// Names below the content folder, such as "abilities/ice_lance": anything else can name no content.
bool IsAddress(std::string_view text) {
    return std::ranges::all_of(Split(text, '/'), IsName);
}

// The word must be unquoted: a quoted "remove" is an ordinary text value.
bool IsRemoval(const Node& node) {
    return node.Kind == Node::Kinds::Plain && node.Text == "remove";
}

// Turns the list of `- Type: {fields}` into a map by type, which merges like any other. A type's second
// appearance on one object is "Type#2".
void KeyComponentsByType(Node& list) {
    Node map{.Kind = Node::Kinds::Map, .Key = list.Key, .From = list.From, .Line = list.Line};
    std::map<std::string, int> counts;
    for (Node& item : list.Items) {
        if (!item.IsScalar() && (!item.IsMap() || item.Items.size() != 1))
            item.Fail("write a component as `- Type: {fields}`");
        const std::string type = item.IsScalar() ? item.Text : item.Items[0].Key;
        Node fields = item.IsScalar() ? Node{.From = item.From, .Line = item.Line} : std::move(item.Items[0]);
        // A component without fields becomes an empty map, because Merge combines maps with maps
        // and would replace anything else.
        if (fields.IsNull()) fields.Kind = Node::Kinds::Map;
        const int count = ++counts[type];
        map.Add(count == 1 ? type : Format("{0}#{1}", type, count), std::move(fields));
    }
    list = std::move(map);
}

// Something that names its own origin or another type starts afresh; any other map changes the one it meets.
bool Replaces(const Node& change, const Node& base) {
    if (!change.IsMap() || !base.IsMap() || !change.RootOf.empty()) return true;
    const Node* type = change.Find("type");
    const Node* baseType = base.Find("type");
    // A differing `type` counts only if it names a registered type. Otherwise it is taken as an
    // ordinary field and the maps are merged.
    return type && baseType && type->Text != baseType->Text && Types::Find(type->Text);
}

// Lays `change` over `base`, map by map: {damage: 5, cost: {mana: 3}} changed by {cost: {gold: 1}}
// gives {damage: 5, cost: {mana: 3, gold: 1}}. Lists are replaced whole. The merged map takes the
// position of the change, while untouched items keep theirs.
void Merge(Node& base, Node change) {
    base.From = change.From;
    base.Line = change.Line;
    for (Node& item : change.Items) {
        Node* existing = base.Find(item.Key);
        if (IsRemoval(item)) {
            if (!existing) item.Fail("there is nothing of this name to remove");
            base.Remove(item.Key);
        } else if (!existing) {
            base.Items.push_back(std::move(item));
        } else if (Replaces(item, *existing)) {
            *existing = std::move(item);
        } else {
            Merge(*existing, std::move(item));
        }
    }
}

// Replaces plain text that is wholly `$name`; text with the name further in, or with an unknown
// name, stays. An inserted value is not searched again, so a `$name` handed down waits for the
// outer part's own pass.
void Substitute(Node& node, const Node& values) {
    const Node* value =
        node.Kind == Node::Kinds::Plain && node.Text.starts_with('$') ? values.Find(node.Text.substr(1)) : nullptr;
    if (!value) {
        for (Node& item : node.Items)
            Substitute(item, values);
        return;
    }
    // The value carries its parameter's key, so the field's own key is put back afterwards.
    std::string key = std::move(node.Key);
    node = *value;
    node.Key = std::move(key);
}

// Innermost first, so that a parameter can be handed down to a part that has one of the same name.
void FillParameters(Node& node) {
    for (Node& item : node.Items)
        FillParameters(item);
    const Node* declared = node.Find("params");
    if (!declared) return;

    Node values = Node::Map();
    for (const Node& parameter : declared->AsMap()) {
        // A field with the parameter's name overrides the default. In {params: {damage: 5},
        // damage: 8, power: $damage} the result is {power: 8}: both the declaration and the
        // argument are removed.
        const Node* given = node.Find(parameter.Key);
        values.Items.push_back(given ? *given : parameter);
    }
    node.Remove("params");
    for (const Node& value : values.Items)
        node.Remove(value.Key);
    Substitute(node, values);
}

} // namespace

std::optional<std::string> Documents::ReadFile(const std::string& path) const {
    for (const fs::path& folder : _folders) {
        try {
            // Folders are tried in order and the first that has the file wins.
            if (auto bytes = platform::ReadFile(folder / path)) return bytes;
        } catch (const std::system_error& error) {
            // No file can have such a name.
            if (error.code() == std::errc::filename_too_long) continue;
            throw Error("The content file {0} cannot be read: {1}", path, error.code().message());
        }
    }
    return std::nullopt;
}

std::vector<std::string> Documents::ListFiles(const std::string& folder, const std::string& extension) const {
    // The set merges a path found in several folders into one name and returns the names sorted.
    std::set<std::string> found;
    for (const fs::path& root : _folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(root / folder))
            if (file.path().extension() == extension)
                found.insert(file.path().lexically_relative(root).replace_extension());
    }
    return {found.begin(), found.end()};
}

std::optional<Node> Documents::Parse(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file + ".yaml");
    if (!text) return std::nullopt;
    return ParseYaml(*text, _sources.emplace_back(file, file));
}

std::vector<std::string> Documents::AddressesIn(const std::string& file) {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : Open(file))
        addresses.push_back(address);
    return addresses;
}

std::string Documents::AddressOf(const Node& reference) {
    const std::string& text = reference.AsText();
    // A node without a source has no file to look beside, so its text is the full address.
    if (!reference.From) return text;
    const std::string sibling = reference.From->File + "/" + text;
    // Inside abilities/ice_lance, "level1" means abilities/ice_lance/level1 if that entry exists,
    // and otherwise the address "level1".
    return Open(reference.From->File).contains(sibling) ? sibling : text;
}

Node Documents::Expanded(const std::string& address) {
    // Works on a copy, because filling parameters in the cached entry would fix them for whatever
    // is like it. The address must exist, as Find's result is used directly.
    Node node = Resolved(*Find(address));
    FillParameters(node);
    return node;
}

Documents::File& Documents::Open(const std::string& file) {
    if (const auto open = _files.find(file); open != _files.end()) return open->second;

    File entries;
    const auto add = [&](const std::string& address, Node node) {
        // Parse marked the nodes with the file alone; this marks them with the entry's address
        // too.
        SetSource(node, _sources.emplace_back(file, address));
        entries[address].Value = std::move(node);
    };
    if (std::optional<Node> root = Parse(file); root && IsOneEntry(*root))
        add(file, std::move(*root));
    else if (root)
        for (const Node& item : root->AsMap()) {
            if (!IsName(item.Key)) item.Fail("an entry's name is not empty, `.` or `..`, and has no `/`");
            add(file + "/" + item.Key, item);
        }
    // An absent file is cached as an empty one, so it is not looked for again.
    return _files[file] = std::move(entries);
}

Documents::Entry* Documents::Find(const std::string& address) {
    if (!IsAddress(address)) return nullptr;
    // For abilities/ice_lance/level1, the file of that full name is tried first, then the entry in
    // abilities/ice_lance. A name without a slash gives the same file twice, and the second time
    // comes from the cache.
    for (const std::string& file : {address, address.substr(0, address.rfind('/'))}) {
        File& entries = Open(file);
        if (const auto found = entries.find(address); found != entries.end()) return &found->second;
    }
    return nullptr;
}

const Node& Documents::Resolved(Entry& entry) {
    if (entry.Stage == Entry::Stages::Resolving) entry.Value.Fail("`like` leads back to this entry");
    if (entry.Stage == Entry::Stages::Resolved) return entry.Value;

    Node node = entry.Value;
    // The mark makes a circle visible: if a is like b and b like a, resolving reaches a again
    // while it is still Resolving, and fails instead of recursing without end.
    entry.Stage = Entry::Stages::Resolving;
    try {
        ResolveLikes(node);
    } catch (...) {
        // Without this, a later attempt would report a circle instead of the real error.
        entry.Stage = Entry::Stages::Written;
        throw;
    }
    // Merging keeps the original's RootOf, so the list runs from the farthest original to this
    // entry.
    node.RootOf.push_back(entry.Value.From);
    entry = {std::move(node), Entry::Stages::Resolved};
    return entry.Value;
}

void Documents::ResolveLikes(Node& node) {
    // Has to come before any merging, so that components meet by type and not as whole lists that
    // replace one another.
    if (Node* components = node.Find("components"); components && components->IsList())
        KeyComponentsByType(*components);
    // Inner parts go first: one with its own `like` then has a RootOf, by which Replaces knows
    // that it starts afresh.
    for (Node& item : node.Items)
        ResolveLikes(item);

    const Node* like = node.Find("like");
    if (!like) return;
    Entry* original = Find(AddressOf(*like));
    if (!original) like->Fail("there is no {0}", Excerpt(like->Text));
    // A copy, so that the changes below do not reach the original's cached entry.
    Node merged = Resolved(*original);
    if (!merged.IsMap()) like->Fail("{0} has no fields", like->Text);
    merged.Key = node.Key;
    // Removed so that it is not merged in as a field. `like` points into this node and must not be
    // used after this.
    node.Remove("like");
    Merge(merged, std::move(node));
    node = std::move(merged);
}

} // namespace dravelund::engine

#pragma once

#include "engine/base/error.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravelund::engine {

// The entry of a content file in which something was written.
struct Source {
    std::string File;    // "abilities/ice_lance"
    std::string Address; // "abilities/ice_lance/level1"
};

// A value read from YAML or JSON, which keeps both libraries out of everything else.
struct Node {
    enum class Kinds {
        Null,
        Plain, // A number, a boolean or unquoted text.
        Quoted,
        List,
        Map
    };

    Kinds Kind = Kinds::Null;
    std::string Text;
    std::vector<Node> Items; // Of a list or a map, in order.
    std::string Key;         // Its name in its map; in a list, the list's.
    const Source* From = nullptr;
    int Line = 0;
    std::vector<const Source*> RootOf; // The entries that this node is the whole of, through `like` or directly.

    static Node Plain(std::string text) { return {.Kind = Kinds::Plain, .Text = std::move(text)}; }
    static Node Quoted(std::string text) { return {.Kind = Kinds::Quoted, .Text = std::move(text)}; }
    static Node List() { return {.Kind = Kinds::List}; }
    static Node Map() { return {.Kind = Kinds::Map}; }

    bool IsNull() const { return Kind == Kinds::Null; }
    bool IsScalar() const { return Kind == Kinds::Plain || Kind == Kinds::Quoted; }
    bool IsList() const { return Kind == Kinds::List; }
    bool IsMap() const { return Kind == Kinds::Map; }

    // Null unless this is a map with that key.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    Node& Add(std::string key, Node value);
    void Remove(std::string_view key);

    // These fail on any other kind, except that null counts as an empty list or map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    // The key of a map's entry as a value of its own, from the same place.
    Node KeyAsValue() const;

    // "abilities/ice_lance.yaml:12: cooldown"
    std::string Place() const;

    template <class... Args>
    [[noreturn]] void Fail(LocatedText text, const Args&... args) const {
        throw Error({"{0}: {1}", text.Where}, Place(), text.Filled(args...));
    }

    // Does what reads this node. An Error passes as it is; anything else that a library throws fails here, so that it
    // too names the place.
    template <class Action>
    void Reading(const Action& action) const {
        try {
            action();
        } catch (const Error&) {
            throw;
        } catch (const std::exception& error) {
            Fail("{0}", error.what());
        }
    }
};

// Both throw on a malformed or absurdly nested document. The source must outlive the nodes.
Node ParseYaml(std::string_view text, const Source& source);
Node ParseJson(std::string_view text);

// On one line. Characters outside ASCII are left as they are.
std::string WriteJson(const Node& node);

} // namespace dravelund::engine

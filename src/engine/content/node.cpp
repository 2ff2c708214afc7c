/*
 * Looks up, edits and kind-checks the values of a parsed document; asking for the wrong kind ends
 * in Fail, whose message starts with Place.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <utility>

namespace dravelund::engine {

// The kind matters as well as the key: items of a list carry the list's own key, so without IsMap
// a list named "levels" would answer to "levels" with its first item.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Items, key, &Node::Key);
    return IsMap() && found != Items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

// Appending may move the earlier items, so pointers and references to them don't survive it. A key
// already present is not replaced.
Node& Node::Add(std::string key, Node value) {
    value.Key = std::move(key);
    return Items.emplace_back(std::move(value));
}

void Node::Remove(std::string_view key) {
    std::erase_if(Items, [&](const Node& item) { return item.Key == key; });
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Fail("expected a single value");
    return Text;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return Items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected named fields");
    return Items;
}

Node Node::KeyAsValue() const {
    return {.Kind = Kinds::Plain, .Text = Key, .Key = Key, .From = From, .Line = Line};
}

std::string Node::Place() const {
    if (!From) return Key.empty() ? "The document" : Key;
    return Format("{0}.yaml:{1}", From->File, Line) + (Key.empty() ? "" : ": " + Key);
}

} // namespace dravelund::engine

/*
 * Turns analytics values into JSON nodes and text. ToNode picks the NodeOf overload for the type
 * that the variant holds, and a nested map calls ToNode again for its values, so maps can nest to
 * any depth.
 */
#include "backends/analytics/properties.h"

#include "engine/content/node.h"

namespace dravelund {

namespace {

Node NodeOf(const std::string& text) {
    return Node::Quoted(text);
}

Node NodeOf(bool flag) {
    return Node::Plain(flag ? "true" : "false");
}

Node NodeOf(std::int64_t number) {
    return Node::Plain(ToText(number));
}

// Takes both float and double, so a float reaches ToText without being widened first.
Node NodeOf(std::floating_point auto number) {
    return std::isfinite(number) ? Node::Plain(ToText(number)) : Node::Quoted(ToText(number));
}

Node NodeOf(const std::vector<std::string>& texts) {
    Node list = Node::List();
    std::ranges::transform(texts, std::back_inserter(list.Items), Node::Quoted);
    return list;
}

Node NodeOf(const std::shared_ptr<const AnalyticsProperties>& properties) {
    Node map = Node::Map();
    for (const auto& [key, value] : *properties)
        map.Add(key, value.ToNode());
    return map;
}

} // namespace

// The variant cannot hold a map of the class that is still being defined, so it holds a pointer.
// Copies of the value share the map, which is why it is const.
AnalyticsValue::AnalyticsValue(AnalyticsProperties nested)
    : _value(std::make_shared<const AnalyticsProperties>(std::move(nested))) {}

std::string AnalyticsValue::ToString() const {
    const Node node = ToNode();
    // A scalar gives its bare text, without the quotes that it would have in JSON.
    return node.IsScalar() ? node.Text : WriteJson(node);
}

Node AnalyticsValue::ToNode() const {
    return std::visit([](const auto& value) { return NodeOf(value); }, _value);
}

AnalyticsProperties AsTexts(const AnalyticsProperties& properties) {
    AnalyticsProperties texts;
    for (const auto& [key, value] : properties)
        texts.Add(key, value.ToString());
    return texts;
}

std::string AsJson(const AnalyticsProperties& properties) {
    return AnalyticsValue(properties).ToString();
}

} // namespace dravelund

/*
 * Converts between JSON text and Node trees. ParseJson lets nlohmann's event parser drive
 * TreeBuilder, which hangs each value on the innermost open container, and WriteJson walks the
 * tree recursively. Numbers are kept as Plain text and strings as Quoted, so the two stay apart on
 * the way back, and a fraction such as 1.50 keeps its spelling.
 */
#include "engine/content/node.h"

#include <nlohmann/json.hpp>

namespace dravelund::engine {
namespace {

constexpr std::size_t DeepestNesting = 64;

class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Place returns the address of the stored node; as a bool that is true, which tells the parser
    // to go on.
    bool null() override { return Place(Node()); }
    bool boolean(bool value) override { return Place(Node::Plain(value ? "true" : "false")); }
    bool number_integer(number_integer_t value) override { return Place(Node::Plain(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Place(Node::Plain(std::to_string(value))); }
    bool number_float(number_float_t, const string_t& text) override { return Place(Node::Plain(text)); }
    bool string(string_t& text) override { return Place(Node::Quoted(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    // Held until its value arrives. A nested object may overwrite it, as Open has by then placed
    // that object under its own key.
    bool key(string_t& text) override {
        _key = std::move(text);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Node::Map()); }
    bool start_array(std::size_t) override { return Open(Node::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Throwing here is why ParseJson can ignore the result of sax_parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw Error("Malformed JSON at byte {0}", position);
    }

    Node Root;

private:
    bool Open(Node node) {
        if (_open.size() == DeepestNesting) throw Error("JSON nested too deeply");
        _open.push_back(Place(std::move(node)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    // Only the innermost open container grows, so the pointers to the outer ones in _open stay
    // valid. List items take the list's key: in {"a":[1,2]} both numbers have the key "a".
    Node* Place(Node node) {
        if (_open.empty()) return &(Root = std::move(node));
        Node& parent = *_open.back();
        return &parent.Add(parent.IsList() ? parent.Key : _key, std::move(node));
    }

    std::vector<Node*> _open;
    std::string _key;
};

void WriteText(const std::string& text, std::string& json) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Node& node, std::string& json) {
    switch (node.Kind) {
    case Node::Kinds::Null: json += "null"; return;
    // Goes out unquoted and unchecked, so the text must itself be a JSON literal such as true or
    // 12.
    case Node::Kinds::Plain: json += node.Text; return;
    case Node::Kinds::Quoted: WriteText(node.Text, json); return;
    default: break;
    }
    json += node.IsMap() ? '{' : '[';
    for (const Node& item : node.Items) {
        if (&item != &node.Items.front()) json += ',';
        if (node.IsMap()) {
            WriteText(item.Key, json);
            json += ':';
        }
        Write(item, json);
    }
    json += node.IsMap() ? '}' : ']';
}

} // namespace

Node ParseJson(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string WriteJson(const Node& node) {
    std::string json;
    Write(node, json);
    return json;
}

} // namespace dravelund::engine

/*
 * Turns the text of one YAML document into a tree of Node. The parser calls TreeBuilder with an
 * event for each scalar, list and map; _open holds the path of containers still being filled, and
 * _key a map key whose value has yet to come. The parser's exceptions leave as an Error that names
 * the file and line.
 */
#include "engine/content/node.h"

#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
// The parser's header declares YAML::Node without defining it, which clang-tidy takes for a misplaced declaration of
// our Node; the library's small node header defines it.
#include <yaml-cpp/node/node.h>
#include <yaml-cpp/parser.h>

namespace dravelund::engine {
namespace {

constexpr std::size_t DeepestNesting = 100;

// Builds nodes straight from the parser's events, which is several times faster than the library's own tree.
class TreeBuilder : public YAML::EventHandler {
public:
    // Set here for an empty document, which brings no value to replace Root.
    explicit TreeBuilder(const Source& source) : _source(source) { Root.From = &source; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Place(Node(), mark); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw YAML::Exception(mark, "use `like` in place of an alias");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        // The parser gives quoted scalars the tag "!", which keeps a quoted "5" distinct from a
        // plain 5.
        Place(tag == "!" ? Node::Quoted(text) : Node::Plain(text), mark);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(Node::List(), mark);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Node::Map(), mark);
    }
    void OnSequenceEnd() override { _open.pop_back(); }
    void OnMapEnd() override { _open.pop_back(); }

    Node Root;

private:
    void Open(Node node, const YAML::Mark& mark) {
        // The limit counts open containers: the 100th still opens, the 101st throws.
        if (_open.size() == DeepestNesting) throw YAML::Exception(mark, "nested too deeply");
        // The pointers stay valid because only the innermost container grows, so no open node is
        // moved by a new sibling. Place returns null only for a key, and a container given as a
        // key throws there, so no null is pushed.
        _open.push_back(Place(std::move(node), mark));
    }

    Node* Place(Node node, const YAML::Mark& mark) {
        node.From = &_source;
        node.Line = mark.line + 1;
        if (_open.empty()) return &(Root = std::move(node));

        Node& parent = *_open.back();
        if (parent.IsList()) return &parent.Add(parent.Key, std::move(node));
        if (_key) {
            node.Line = _key->Line;
            return &parent.Add(std::exchange(_key, {})->Text, std::move(node));
        }
        if (!node.IsScalar()) throw YAML::Exception(mark, "a key must be a name");
        if (parent.Find(node.Text)) throw YAML::Exception(mark, node.Text + ": given twice");
        _key = std::move(node);
        return nullptr;
    }

    const Source& _source;
    std::vector<Node*> _open;
    std::optional<Node> _key;
};

} // namespace

Node ParseYaml(std::string_view text, const Source& source) {
    std::istringstream stream{std::string(text)};
    TreeBuilder builder(source);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw Error("{0}.yaml:{1}: {2}", source.File, error.mark.line + 1, error.msg);
    }
    return std::move(builder.Root);
}

} // namespace dravelund::engine

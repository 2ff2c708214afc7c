/*
 * Reads SVG into a tree of elements that other code can search and change, and writes it out again
 * as XML. ParseSvg has libxml2 read the text and copies the result with Convert, so nothing of
 * libxml2 outlives the call. Words and Numbers split up the lists that attributes hold.
 */
#include "cook/art/svg.h"

#include "cook/errors.h"

#include <libxml/parser.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

namespace dravelund::cook {
namespace {

// libxml2 uses null for a missing text, which becomes an empty string here.
std::string ToString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Writes the character's code, so '<' becomes "&#60;". The quote is included because ToXml puts
// attribute values in double quotes.
std::string Escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '<' || c == '&' || c == '"')
            result += fmt::format("&#{};", int{c});
        else
            result += c;
    }
    return result;
}

// Namespaces are dropped, which also turns xlink:href into href.
Element Convert(const xmlNode& node) {
    Element element{ToString(node.name)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.Attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    for (const xmlNode* child = node.children; child; child = child->next) {
        // Elements and text keep their order. Comments and the blanks between elements are
        // dropped, so changing those leaves the tree as it was.
        if (child->type == XML_ELEMENT_NODE) element.Children.push_back(Convert(*child));
        if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child))
            element.Children.push_back({.Text = ToString(child->content)});
    }
    return element;
}

} // namespace

// A missing attribute and an empty one look the same here; Take tells them apart.
std::string Element::Get(const std::string& attribute) const {
    const auto found = Attributes.find(attribute);
    return found == Attributes.end() ? "" : found->second;
}

std::optional<std::string> Element::Take(const std::string& attribute) {
    auto node = Attributes.extract(attribute);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

std::string Element::ToXml() const {
    // An element without a name is a piece of text.
    if (Name.empty()) return Escaped(Text);
    std::string xml = '<' + Name;
    for (const auto& [name, value] : Attributes)
        xml += fmt::format(R"( {}="{}")", name, Escaped(value));
    xml += '>';
    for (const Element& child : Children)
        xml += child.ToXml();
    return xml + "</" + Name + '>';
}

Element ParseSvg(const std::string& xml) {
    // libxml2 wants to be set up before several threads use it. A static is set only once, even if
    // threads arrive together.
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);

    // The first error is the mistake; later ones only follow from it.
    std::string firstError;
    // The handler holds the address of a local variable, so it has to be taken off again before
    // this function ends. Warnings are passed over.
    xmlSetStructuredErrorFunc(&firstError, [](void* first, auto* error) {
        std::string& text = *static_cast<std::string*>(first);
        if (text.empty() && error->level >= XML_ERR_ERROR)
            text = fmt::format("line {}: {}", error->line, error->message);
    });
    // Nothing is fetched from the network, and CDATA sections arrive as plain text, which Convert
    // would otherwise skip.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), xml.size(), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA), xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Only the first line is kept, as libxml2 ends its messages with a line break.
    if (!firstError.empty()) Fail("{}", firstError.substr(0, firstError.find('\n')));
    if (!document) Fail("the file is empty");

    Element root = Convert(*xmlDocGetRootElement(document.get()));
    if (root.Name != "svg") Fail("the root element must be <svg>");
    return root;
}

// Searches depth first and returns the first match, root included. An empty id matches the first
// element that has none. The pointer leads into the tree and is good only until the list that
// holds the element changes.
Element* FindPart(Element& root, const std::string& id) {
    if (root.Get("id") == id) return &root;
    for (Element& child : root.Children)
        if (Element* found = FindPart(child, id)) return found;
    return nullptr;
}

// Commas count as blanks, and runs of either make one gap: "0,0 10,,5" gives four words. An empty
// text gives none.
std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<double> Numbers(const std::string& text, size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : Words(text)) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // Anything left after the number fails, such as the "px" of "12px". The comparison is
        // turned round so that "nan" fails as well as "inf" and numbers that are too large.
        if (*end || !(std::abs(numbers.back()) < 1e6)) Fail("'{}' is not a number", word);
    }
    if (numbers.size() != count) Fail("expected {} number(s), not '{}'", count, text);
    return numbers;
}

} // namespace dravelund::cook

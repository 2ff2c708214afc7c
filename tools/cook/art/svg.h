#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dravelund::cook {

using AttributeMap = std::map<std::string, std::string>;

// An SVG element as a plain value, to be copied and changed freely. A piece of text is an element without a name.
struct Element {
    std::string Name;
    AttributeMap Attributes;
    std::vector<Element> Children;
    std::string Text;

    // Empty when it is missing.
    std::string Get(const std::string& attribute) const;
    // Removes the attribute and returns it.
    std::optional<std::string> Take(const std::string& attribute);
    std::string ToXml() const;
};

Element ParseSvg(const std::string& xml);

// Calls `visit` for the element and then for everything below it.
void Walk(auto& element, const auto& visit) {
    visit(element);
    for (auto& child : element.Children)
        Walk(child, visit);
}

// The first element with that id, or null.
Element* FindPart(Element& root, const std::string& id);

// Attribute values are separated by spaces or commas.
std::vector<std::string> Words(std::string text);
std::vector<double> Numbers(const std::string& text, size_t count);

} // namespace dravelund::cook

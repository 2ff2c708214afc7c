/*
 * Replaces the colour names and the outline shorthand in a tree of SVG elements with plain SVG
 * paint. Load fills the table of names, Apply rewrites a drawing with it, and Recolour then swaps
 * colours in a drawing that has been through Apply. Both pass colours through Resolve, so a name
 * and the value it stands for match each other.
 */
#include "cook/art/palette.h"

#include "cook/yaml.h"

#include <yaml-cpp/yaml.h>

namespace dravelund::cook {
namespace {

// Words that Resolve lets through unchanged, unless the palette has a colour of the same name.
constexpr std::string_view Keywords[] = {"none", "currentColor", "inherit", "transparent", "white", "black"};

bool IsHexColour(const std::string& text) {
    // For an empty text this wraps around to a huge number, but the test for '#' has failed by
    // then.
    const size_t digits = text.size() - 1;
    return text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos &&
           (digits == 3 || digits == 4 || digits == 6 || digits == 8);
}

// Hands out references to the attribute values, so that `visit` can change them in place. Colours
// inside a style attribute are not seen.
void ForEachColour(Element& root, const auto& visit) {
    constexpr std::string_view Paints[] = {"fill", "stroke", "color", "stop-color", "flood-color", "lighting-color"};
    Walk(root, [&](Element& element) {
        for (auto& [name, value] : element.Attributes)
            if (std::ranges::count(Paints, name)) visit(value);
    });
}

void ExpandOutline(Element& element) {
    // Taking the attribute removes it, as SVG has no outline. The inserts below leave existing
    // attributes alone, so outline="2" with stroke-width="5" keeps the 5.
    const auto width = element.Take("outline");
    if (!width) return;
    if (Within("outline", [&] { return Numbers(*width, 1)[0]; }) == 0)
        element.Attributes.insert({"stroke", "none"});
    else
        element.Attributes.insert(
            {{"stroke", "ink"}, {"stroke-width", *width}, {"stroke-linejoin", "round"}, {"stroke-linecap", "round"}});
}

} // namespace

void Palette::Load(const std::string& yaml) {
    ForEachEntry(YAML::Load(yaml), [&](const std::string& name, const YAML::Node& value) {
        // The quotes matter because YAML would otherwise read the # as the start of a comment.
        if (!IsHexColour(value.Scalar())) FailAt(value, "expected a colour in quotes, such as \"#ff7a2e\"");
        _colours[name] = value.Scalar();
    });
}

void Palette::Apply(Element& root) const {
    // Outlines go first, as they bring in the colour name "ink", which the next step resolves.
    Walk(root, ExpandOutline);
    ForEachColour(root, [&](std::string& colour) { colour = Resolve(colour); });
}

void Palette::Recolour(Element& root, const std::string& pairs) const {
    const std::vector<std::string> words = Words(pairs);
    if (words.size() % 2) Fail("recolour takes pairs of an old and a new colour, not '{}'", pairs);
    AttributeMap changes;
    // If an old colour is given twice, the last pair counts. All pairs are gathered before any is
    // used, so "red blue, blue red" swaps the two, given palette colours of those names.
    for (size_t index = 0; index < words.size(); index += 2)
        changes[Resolve(words[index])] = Resolve(words[index + 1]);
    ForEachColour(root, [&](std::string& colour) {
        if (changes.contains(colour)) colour = changes[colour];
    });
}

std::string Palette::Resolve(const std::string& colour) const {
    if (_colours.contains(colour)) return _colours.at(colour);
    // A closing bracket lets through url(#id) and functions such as rgb(), whose contents are not
    // checked.
    if (!IsHexColour(colour) && !colour.ends_with(')') && !std::ranges::count(Keywords, colour))
        Fail("'{}' is not a colour of the palette", colour);
    return colour;
}

} // namespace dravelund::cook

/*
 * Gathers definitions by id, copies into a drawing those it needs, and renames ids so that
 * drawings can be combined. ReferenceIn decides what counts as a reference, both for collecting
 * and for renaming, so the two always agree.
 */
#include "cook/art/references.h"

#include "cook/errors.h"

#include <algorithm>

namespace dravelund::cook {
namespace {

// Where the id starts in an attribute that is a reference.
std::optional<size_t> ReferenceIn(const std::string& name, const std::string& value) {
    // The position just after the '#': 1 for "#glow" and 5 for "url(#glow)".
    if ((name == "href" && value.starts_with('#')) || value.starts_with("url(#")) return value.find('#') + 1;
    return std::nullopt;
}

// Appends without removing duplicates. An href has no closing bracket, so there the length is huge
// and substr stops at the end of the text.
void CollectReferences(const Element& root, std::vector<std::string>& ids) {
    Walk(root, [&](const Element& element) {
        for (const auto& [name, value] : element.Attributes)
            if (const auto start = ReferenceIn(name, value))
                ids.push_back(value.substr(*start, value.find(')') - *start));
    });
}

} // namespace

// Looks only at direct children. Of two definitions with the same id, the later one stays.
void ExtractDefinitions(Element& parent, Definitions& into) {
    constexpr std::string_view Kinds[] = {"linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask"};
    std::erase_if(parent.Children, [&](const Element& child) {
        if (child.Name == "defs") {
            for (const Element& definition : child.Children)
                into[definition.Get("id")] = definition;
            return true;
        }
        const bool isDefinition = std::ranges::count(Kinds, child.Name);
        if (isDefinition) into[child.Get("id")] = child;
        return isDefinition;
    });
}

// The list of wanted ids grows while it is worked through. If a shape uses "fade", and that
// gradient refers to "stops", then "stops" is appended and copied in its turn.
void BorrowDefinitions(Drawing& drawing, const std::vector<const Definitions*>& sources,
                       const std::function<void(Element&)>& prepare) {
    std::vector<std::string> wanted, missing;
    CollectReferences(drawing.Body, wanted);
    for (size_t next = 0; next < wanted.size(); ++next) {
        // A copy, as the list may move in memory when more ids are appended.
        const std::string id = wanted[next];
        // Also ends the loop when definitions refer to each other in a circle.
        if (FindPart(drawing.Defs, id)) continue;
        const auto source = std::ranges::find_if(sources, [&](const Definitions* from) { return from->contains(id); });
        if (source == sources.end()) {
            missing.push_back(id);
            continue;
        }
        Element definition = (*source)->at(id);
        // Runs before the references are collected, so that any it adds or changes are followed
        // too.
        prepare(definition);
        CollectReferences(definition, wanted);
        drawing.Defs.Children.push_back(std::move(definition));
    }
    // Checked only at the end, because an id may belong to a part of the body or lie inside a
    // definition that was borrowed later.
    for (const std::string& id : missing)
        if (!FindPart(drawing.Body, id) && !FindPart(drawing.Defs, id)) Fail("nothing has the id '{}'", id);
}

// With the prefix "hat-", id="glow" becomes "hat-glow" and url(#glow) becomes url(#hat-glow). A
// drawing's definitions and body need the same prefix, or the references between them break.
void PrefixIds(Element& root, const std::string& prefix) {
    Walk(root, [&](Element& element) {
        for (auto& [name, value] : element.Attributes) {
            if (name == "id") value.insert(0, prefix);
            if (const auto start = ReferenceIn(name, value)) value.insert(*start, prefix);
        }
    });
}

} // namespace dravelund::cook

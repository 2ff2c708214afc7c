#pragma once

#include "cook/art/svg.h"

namespace dravelund::cook {

// The named colours, and the other shorthand for paint that drawings may use.
class Palette {
public:
    // YAML: names with their values.
    void Load(const std::string& yaml);

    // Turns colour names and `outline` into plain SVG, in the element and below. An unknown name throws.
    void Apply(Element& root) const;
    // `pairs` is "old new, old new". Expects a drawing that the palette has been applied to.
    void Recolour(Element& root, const std::string& pairs) const;

private:
    std::string Resolve(const std::string& colour) const;

    AttributeMap _colours;
};

} // namespace dravelund::cook

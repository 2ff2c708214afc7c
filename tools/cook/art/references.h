#pragma once

#include "cook/art/drawing.h"

#include <functional>

// References by id within a drawing: href="#id" and url(#id).
namespace dravelund::cook {

using Definitions = std::map<std::string, Element>;

// Takes the gradients, filters and contents of <defs> out of the element's children.
void ExtractDefinitions(Element& parent, Definitions& into);

// Copies into the drawing's defs what it refers to, from the first source that has it; `prepare` sees each copy.
// Leaving the rest out keeps a drawing cached when they change. A reference to nothing throws.
void BorrowDefinitions(Drawing& drawing, const std::vector<const Definitions*>& sources,
                       const std::function<void(Element&)>& prepare);

// Renames every id and reference, so that a drawing can stand inside another.
void PrefixIds(Element& root, const std::string& prefix);

} // namespace dravelund::cook

/*
 * Gives content its named colours, read through the asset at "palette".
 */
#include "engine/content/palette.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace dravelund::engine {

void Palette::Describe(Fields& fields) {
    fields("colors", _colors);
}

std::optional<Color> Palette::Find(const std::string& name) {
    // Having no palette is allowed and means that no name is known.
    if (!Content::Exists("palette")) return std::nullopt;
    const Color* color = Content::Load<Palette>("palette")->_colors.Find(name);
    return color ? std::optional(*color) : std::nullopt;
}

} // namespace dravelund::engine

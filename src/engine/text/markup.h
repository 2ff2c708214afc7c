#pragma once

#include "engine/base/color.h"

#include <vector>

namespace dravelund::engine {

// One character of a text, or one inline sprite.
struct MarkedCharacter {
    char32_t Code = 0;
    std::optional<Color> Tint;
    std::optional<std::uint32_t> SpriteIndex;
};

struct MarkedText {
    std::vector<MarkedCharacter> Characters;
    // The text without its tags.
    std::string Plain;
};

// Reads UTF-8 with <color=#RRGGBB>, </color> and <sprite=N>. A colour may also be a name from the palette.
// Anything else in angle brackets is text, and a malformed byte becomes the replacement character.
MarkedText ParseMarkup(std::string_view text);

} // namespace dravelund::engine

/*
 * Packs the glyph cells of a text into eight floats, four to each vector, with the text's length
 * in the last slot.
 */
#include "kit/numbers/packed_text.h"

#include "kit/numbers/number_styles.h"

namespace dravelund {
PackedText::PackedText(std::string_view text, const SymbolsTextureData& symbols) {
    Slots slots{};
    const std::string_view shown = text.substr(0, MaxLength);
    for (std::size_t i = 0; i < shown.size(); ++i)
        slots.at(i) = symbols.GetTextureCoordinatesByArray(shown[i]);
    // The cut to MaxLength leaves this slot free. A length of 23 is more than one digit, yet 0 *
    // 10 + 23 still packs as the two digits 23.
    slots.back() = {0, static_cast<int>(shown.size())};
    SetupParticleCustomData(_data[0], slots, 0);
    SetupParticleCustomData(_data[1], slots, SlotsPerChannel);
}

float PackedText::PackFloatAsVector2(std::span<const Vec2i> cells) {
    int packed = 0;
    // Cells (3, 8), (0, 9) and (1, 2) give 380000 + 900 + 12 = 380912.
    for (std::size_t i = 0; i < std::min<std::size_t>(cells.size(), SlotsPerFloat); ++i)
        packed += (cells[i].x * 10 + cells[i].y) * PlaceValues.at(i);
    return static_cast<float>(packed);
}

void PackedText::SetupParticleCustomData(Vec4& value, const Slots& slots, int offset) {
    for (int component = 0; component < Vec4::length(); ++component)
        value[component] =
            PackFloatAsVector2(std::span(slots).subspan(offset + (component * SlotsPerFloat), SlotsPerFloat));
}

} // namespace dravelund

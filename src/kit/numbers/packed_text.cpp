#include "kit/numbers/packed_text.h"

#include "kit/numbers/number_styles.h"

namespace dravelund {
namespace {

float& FloatOf(PackedText::CustomData& data, int slot) {
    return data.at(slot / PackedText::SlotsPerChannel)[slot % PackedText::SlotsPerChannel / PackedText::SlotsPerFloat];
}

} // namespace

PackedText::PackedText(std::string_view text, const SymbolsTextureData& symbols) {
    int length = 0;
    for (const char symbol : text.substr(0, MaxLength))
        Put(length++, symbols.GetTextureCoordinatesByArray(symbol));
    Put(MaxLength, {0, length});
}

void PackedText::Put(int slot, Vec2i cell) {
    FloatOf(_data, slot) +=
        static_cast<float>((cell.x * 10 + cell.y) * PackedText::PlaceValues.at(slot % PackedText::SlotsPerFloat));
}

} // namespace dravelund

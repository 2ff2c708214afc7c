#pragma once

#include "engine/base/math.h"

#include <array>
#include <span>
#include <string_view>

namespace dravelund {

class SymbolsTextureData;

// A short text in the custom data of one particle. Each of the eight floats holds three glyph cells as six decimal
// digits, which a float keeps exactly, and the last cell is (0, the length).
class PackedText {
public:
    using CustomData = std::array<Vec4, 2>;
    static constexpr int MaxLength = 23;
    static constexpr int SlotsPerFloat = 3, SlotsPerChannel = 12;
    static constexpr std::array<int, SlotsPerFloat> PlaceValues{10000, 100, 1};

    // The cells of a text: the glyphs, then (0, the length) in the last.
    using Slots = std::array<Vec2i, MaxLength + 1>;

    // A longer text is cut short.
    PackedText(std::string_view text, const SymbolsTextureData& symbols);

    // Up to three cells as the six decimal digits x1 y1 x2 y2 x3 y3; those not given are 0.
    static float PackFloatAsVector2(std::span<const Vec2i> cells);
    // Each component packs the next three slots from `offset` on.
    static void SetupParticleCustomData(Vec4& value, const Slots& slots, int offset);
    explicit PackedText(const CustomData& data) : _data(data) {}

    const CustomData& Data() const { return _data; }
    int Length() const { return DigitsAt(MaxLength); }
    Vec2i CellAt(int slot) const {
        const int digits = DigitsAt(slot);
        return {digits / 10, digits % 10};
    }
    // The cells of the text in order, each float read once.
    void ForEachCell(const auto& action) const {
        int left = Length();
        for (const Vec4& channel : _data)
            for (int component = 0; component < Vec4::length(); ++component) {
                const int packed = ToInt(channel[component]);
                for (const int place : PlaceValues) {
                    if (left-- <= 0) return;
                    const int digits = packed / place % 100;
                    action(Vec2i(digits / 10, digits % 10));
                }
            }
    }

private:
    int DigitsAt(int slot) const {
        return ToInt(_data.at(slot / SlotsPerChannel)[slot % SlotsPerChannel / SlotsPerFloat]) /
               PlaceValues[slot % SlotsPerFloat] % 100;
    }

    CustomData _data{};
};

} // namespace dravelund

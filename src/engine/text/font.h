#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

#include <vector>

struct hb_font_t;

namespace dravelund::engine {

// A filled-in glyph: one byte a pixel, bottom row first.
struct GlyphBitmap {
    // Of its lower-left pixel, from the pen.
    Vec2i Corner{};
    Vec2i Size{};
    std::vector<std::uint8_t> Coverage;
};

// A typeface, by the name of a file that the build has copied to cooked/fonts. The file is read on first use.
class Font : public Asset {
public:
    Font();
    ~Font() override;
    void Describe(Fields& fields) override;

    // This font, or its fallback if only that has the character.
    const Font& FaceFor(char32_t character) const;
    // In ems.
    float CapHeight() const;

    // Its positions come in UnitsPerEm.
    hb_font_t* Shaper() const;
    float UnitsPerEm() const;
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Face;
    const Face& Opened() const;
    bool Has(char32_t character) const;

    std::string _file;
    AssetRef<Font> _fallback;
    mutable std::unique_ptr<Face> _face;
};

} // namespace dravelund::engine

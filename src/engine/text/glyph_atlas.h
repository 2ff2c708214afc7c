#pragma once

#include "engine/render/texture.h"

#include <map>

namespace dravelund::engine {

class Font;

struct GlyphImage {
    // In ems from the pen; empty for a glyph without ink.
    Rect Area;
    // Where the glyph's own pixels lie, without the field's spread around them: what the letter inks. In ems from the
    // pen.
    Rect Ink;
    Vec4 Uv{};
};

// The glyphs of all fonts as distance fields in one texture, so that one image of each serves every size and outline.
// A glyph is added when it is first drawn.
class GlyphAtlas {
public:
    // In ems.
    static constexpr float WidestOutline = 0.14f;

    static GlyphAtlas& Get();
    GlyphAtlas();

    GlyphImage Find(const Font& font, std::uint32_t glyph);
    const GlyphTexture& GetTexture() const { return _texture; }
    // Changes when the atlas was full and has started afresh, which voids every image found before.
    int Generation() const { return _generation; }

    // Vertex::Data for a glyph whose edge is moved outwards by that many ems.
    static Vec4 ShaderData(float grow);

private:
    GlyphImage Add(const Font& font, std::uint32_t glyph);
    Vec2i Reserve(Vec2i size);

    GlyphTexture _texture;
    std::map<std::pair<const Font*, std::uint32_t>, GlyphImage> _images;
    Vec2i _cursor{};
    int _shelfHeight = 0;
    int _generation = 0;
};

} // namespace dravelund::engine

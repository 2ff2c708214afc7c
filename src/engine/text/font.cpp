/*
 * Opens one font file for two libraries: FreeType draws glyphs as bitmaps, while HarfBuzz answers
 * for metrics, character lookup and shaping. Whatever needs the file's content goes through
 * Opened, which builds the Face on first need and keeps it. Glyph numbers that come out of
 * HarfBuzz can go straight into Rasterise, because both libraries read the same file and the same
 * face index, 0.
 */
#include "engine/text/font.h"

#include "engine/application.h"
#include "engine/content/fields.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>

namespace dravelund::engine {
namespace {

// The destroy function is part of the type, so a Handle has nothing to store but its pointer.
template <auto Destroy>
struct Deleter {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

std::filesystem::path PathOf(const std::string& file) {
    return Application::CookedFolder() / "fonts" / file;
}

} // namespace

struct Font::Face {
    explicit Face(const std::filesystem::path& path) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        Library.reset(library);
        // Nonzero is FreeType's sign of failure. Library already owns its handle here, so the
        // throw releases it.
        if (FT_New_Face(library, path.c_str(), 0, &Outlines)) throw Error("Cannot read the font {0}", path.string());
        // HarfBuzz counts references: the face holds on to the blob and the font to the face, so
        // these two handles may let go when the constructor ends.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        // A new HarfBuzz font is scaled to its face's units per em, which is why dividing by
        // UnitsPerEm turns its positions into ems.
        Shaper.reset(hb_font_create(face.get()));
    }

    Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
    FT_Face Outlines = nullptr; // Goes with the library.
    Handle<hb_font_t, hb_font_destroy> Shaper;
};

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(Fields& fields) {
    fields("file", _file).Required();
    fields("fallback", _fallback);
    fields.Check([this] { return std::filesystem::exists(PathOf(_file)); },
                 "cmake/fonts.cmake does not list this file");
}

const Font& Font::FaceFor(char32_t character) const {
    // Goes one step only: the fallback's own fallback is not asked. If neither font has the
    // character, this one is returned.
    return _fallback && !Has(character) && _fallback->Has(character) ? *_fallback : *this;
}

float Font::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(Shaper(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return height / UnitsPerEm();
}

hb_font_t* Font::Shaper() const {
    return Opened().Shaper.get();
}

float Font::UnitsPerEm() const {
    return Opened().Outlines->units_per_EM;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, int pixelsPerEm) const {
    const FT_Face face = Opened().Outlines;
    // A width of 0 means the same as the height. The load overwrites the face's single glyph slot,
    // so the pixels must be copied out before the next one.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        throw Error("The font {0} cannot draw its glyph {1}", _file, glyph);
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const Vec2i size(drawn.width, drawn.rows);
    // bitmap_top is the height of the upper edge above the baseline, and the corner wants the
    // lower one: a top of 30 with 40 rows gives -10.
    GlyphBitmap bitmap{{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, size};
    // FreeType stores the top row first, so the walk starts at the last. Rows lie pitch bytes
    // apart, which may be more than the width, and only the width is copied.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = drawn.buffer + row * drawn.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + size.x);
    }
    return bitmap;
}

const Font::Face& Font::Opened() const {
    // If the constructor throws, _face stays empty and the next call tries again.
    if (!_face) _face = std::make_unique<Face>(PathOf(_file));
    return *_face;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

} // namespace dravelund::engine

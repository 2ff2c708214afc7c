/*
 * Turns marked-up text into one flat list of glyphs measured in ems, and cuts that list into
 * lines. The constructor splits the characters into runs that share a face, with sprites between
 * them, and ShapeRun has HarfBuzz place each run and appends the result. What a character means
 * for wrapping is stored on its glyph, so Wrap needs only the list and can be called for any
 * number of widths. The natural width comes from such a call, so it is measured after the last
 * run.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <hb.h>

#include <locale>

namespace dravelund::engine {
namespace {

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Digits stand as tall as capitals, and no ligature joins letters of different colours.
constexpr hb_feature_t Features[] = {Feature(HB_TAG('l', 'n', 'u', 'm'), true),
                                     Feature(HB_TAG('l', 'i', 'g', 'a'), false)};

char32_t Capital(char32_t code) {
    static const std::locale unicode("C.UTF-8");
    // Made once, on the first call. std::locale throws if the system has no locale of this name.
    return std::toupper(static_cast<wchar_t>(code), unicode);
}

// Chinese and Japanese are written without spaces.
bool IsIdeograph(char32_t code) {
    // The range takes in kana and CJK punctuation as well, so a line may also end after those.
    return code >= 0x3000 && code <= 0x9FFF;
}

} // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, TextStyle style) {
    auto [characters, plain] = ParseMarkup(text);
    _plain = std::move(plain);
    // The plain text has been taken already and keeps its letters as written.
    if (style.Capitals)
        for (MarkedCharacter& character : characters)
            character.Code = Capital(character.Code);

    for (auto first = characters.begin(); first != characters.end();) {
        if (first->SpriteIndex) {
            // A sprite is neither blank nor a place to break, so wrapping holds it to its
            // neighbours as it would a letter.
            _glyphs.push_back({.Index = *first++->SpriteIndex, .Advance = SpriteSide});
            continue;
        }
        const Font& face = font.FaceFor(first->Code);
        // The first character passes its own test, so a run is never empty and the loop moves on.
        // A change of colour does not end a run, which lets kerning work across it.
        const auto end = std::find_if(first, characters.end(), [&](const MarkedCharacter& character) {
            return character.SpriteIndex || &font.FaceFor(character.Code) != &face;
        });
        ShapeRun({first, end}, face, style.LetterSpacing);
        first = end;
    }
    // At infinite width no glyph is too far right, so only line feeds divide the text.
    for (const TextLine& line : Wrap(std::numeric_limits<float>::infinity()))
        _naturalWidth = std::max(_naturalWidth, line.Width);
}

void ShapedText::ShapeRun(std::span<const MarkedCharacter> run, const Font& face, float letterSpacing) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the character's index in the run, by which each glyph finds its character
    // again below. Where HarfBuzz merges characters, the glyph carries the lowest index among
    // them.
    for (unsigned cluster = 0; const MarkedCharacter& character : run)
        hb_buffer_add(buffer.get(), character.Code == '\t' ? ' ' : character.Code, cluster++);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.Shaper(), buffer.get(), Features, std::size(Features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const auto& [code, tint, sprite] = run[infos[i].cluster];
        // A no-break space is blank like any other, taking no room at a line's end, but no line ends at it.
        const bool noBreak = code == U'\u00A0';
        const bool isSpace = code == ' ' || code == '\t' || code == '\n' || noBreak;
        // Positions come in font units: at 1000 to the em, an advance of 600 is 0.6, to which the
        // spacing, in ems already, is added. A hyphen allows a break only after a glyph of the
        // same run that is not blank, so "well-known" may part but the "-5" in "at -5" may not.
        _glyphs.push_back({.Face = &face,
                           .Index = infos[i].codepoint,
                           .Advance = positions[i].x_advance / face.UnitsPerEm() + letterSpacing,
                           .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) / face.UnitsPerEm(),
                           .Tint = tint,
                           .IsSpace = isSpace,
                           .MayEndLine = (isSpace && !noBreak) || IsIdeograph(code) ||
                                         (code == '-' && i > 0 && !_glyphs.back().IsSpace),
                           .EndsLine = code == '\n'});
    }
}

std::vector<TextLine> ShapedText::Wrap(float width) const {
    std::vector<TextLine> lines;
    for (std::size_t first = 0; first < _glyphs.size();)
        lines.push_back(TakeLine(first, width));
    return lines;
}

TextLine ShapedText::TakeLine(std::size_t& first, float width) const {
    // Blanks at a line's start take no room, as those at its end do, so that a line stands where its letters do.
    while (first < _glyphs.size() && _glyphs[first].IsSpace && !_glyphs[first].EndsLine)
        ++first;
    // The line reaches to the last visible glyph so far. upToBreak is a copy of it from the latest
    // place where it may end, and afterBreak is where the next line would then start.
    TextLine line{.First = first}, upToBreak;
    std::size_t afterBreak = 0;
    for (float pen = 0; first < _glyphs.size();) {
        const ShapedGlyph& glyph = _glyphs[first];
        pen += glyph.Advance;
        // Blanks never overflow, and the first visible glyph is taken however wide it is, so that
        // each call makes progress. With advances of 1 and a width of 4, "ab cd" overflows at the
        // d: the line returned is "ab", 2 wide, and the next starts at the c.
        if (!glyph.IsSpace && pen > width && line.Count > 0) {
            // With no earlier place to break, the line ends in mid-word and the glyph that did not
            // fit starts the next one.
            line.BreaksWord = upToBreak.Count == 0;
            if (line.BreaksWord) break;
            first = afterBreak;
            return upToBreak;
        }
        ++first;
        // A line feed closes its line and opens none: "a\n" is one line, and "a\n\nb" is three,
        // the middle one empty.
        if (glyph.EndsLine) break;
        if (!glyph.IsSpace) line = {line.First, first - line.First, pen};
        if (glyph.MayEndLine) std::tie(upToBreak, afterBreak) = std::pair(line, first);
    }
    return line;
}

} // namespace dravelund::engine

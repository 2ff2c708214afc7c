#pragma once

#include "engine/base/color.h"

#include <span>
#include <vector>

namespace dravelund::engine {

class Font;
struct MarkedCharacter;

struct TextStyle {
    bool Capitals = false;
    float LetterSpacing = 0;
};

struct ShapedGlyph {
    // Without one, Index is that of an inline sprite.
    const Font* Face = nullptr;
    std::uint32_t Index = 0;
    float Advance = 0;
    Vec2 Offset{};
    std::optional<Color> Tint;
    bool IsSpace = false, MayEndLine = false, EndsLine = false;
};

// A range of glyphs, without the spaces at its end.
struct TextLine {
    std::size_t First = 0, Count = 0;
    float Width = 0;
    bool BreaksWord = false;
};

// A marked-up text as kerned glyphs, left to right. All lengths are in ems, so one shaping serves every size.
class ShapedText {
public:
    static constexpr float SpriteSide = 1.2f;

    ShapedText(std::string_view text, const Font& font, TextStyle style = {});

    std::span<const ShapedGlyph> Glyphs() const { return _glyphs; }
    const std::string& PlainText() const { return _plain; }
    // Of the longest line, when nothing wraps.
    float NaturalWidth() const { return _naturalWidth; }

    // An empty text has no lines. A word is broken only when it is wider than a whole line.
    std::vector<TextLine> Wrap(float width) const;

private:
    void ShapeRun(std::span<const MarkedCharacter> run, const Font& face, float letterSpacing);
    // The line that starts at `first`, which then moves to the next one's start.
    TextLine TakeLine(std::size_t& first, float width) const;

    std::vector<ShapedGlyph> _glyphs;
    std::string _plain;
    float _naturalWidth = 0;
};

} // namespace dravelund::engine

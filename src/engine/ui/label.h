#pragma once

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace dravelund::engine {

// A text in a rectangle. It takes UTF-8 with <color=#RRGGBB>...</color> and <sprite=N>, wraps at spaces, and with
// automatic sizing shrinks until it fits. What it reports is always up to date, with or without drawing.
class Label : public Graphic, public LayoutSource {
public:
    Label();
    void Describe(Fields& fields) override;
    void Draw(CanvasPainter& painter) override;
    LayoutSizes Measure(Axis axis) const override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // Without its tags.
    const std::string& PlainText() const { return Shaped().PlainText(); }

    // Without one it uses fonts/text.
    AssetRef<Font> GetFont() const { return _font; }
    void SetFont(AssetRef<Font> font);
    // What <sprite=N> chooses from.
    void SetSprites(std::vector<AssetRef<Sprite>> sprites);

    // The size that is shown. With automatic sizing, the one that is set is the largest.
    float FontSize() const { return Fitted().Size; }
    float LargestFontSize() const { return _size; }
    void SetFontSize(float size);
    bool AutoSize() const { return _minSize.has_value(); }
    // Switching it off keeps the size that it had come to.
    void SetAutoSize(bool automatic);

    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { SetMeshValue(_alignment, alignment); }
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);

    // At FontSize: the width without wrapping, and the height within the rectangle's width.
    float PreferredWidth() const { return Shaped().NaturalWidth() * FontSize(); }
    float PreferredHeight() const { return Fitted().Lines.size() * _lineHeight * FontSize(); }
    int LineCount() const { return static_cast<int>(Fitted().Lines.size()); }
    // Whether it reaches out of its rectangle, or had to break inside a word.
    bool Overflows() const { return !Fitted().Fits; }
    // Where its letters, their outlines and its sprites leave ink, without the empty margin around each letter's field.
    std::optional<Rect> DrawnBounds() override;

    // How often any label has been shaped or wrapped since the application started.
    static int WorkCount();

private:
    struct Fit {
        Vec2 Box;
        float Size;
        std::vector<TextLine> Lines;
        bool Fits;
        // Whether the letters' ink, as they are set in the lines, stays inside the rectangle on every side as well.
        bool InkInside;

        bool Clear() const { return Fits && InkInside; }
    };

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void BuildMesh(Mesh& mesh) override;
    Color MeshTint() const override { return Color::White.WithAlpha(GetColor().A); }

    const Font& UsedFont() const;
    const ShapedText& Shaped() const;
    const Fit& Fitted() const;
    Fit FitAt(float size) const;
    // Whether the ink of those lines, set at that size, stays inside the rectangle.
    bool InkInside(const std::vector<TextLine>& lines, float size) const;
    void Refit();
    void Reshape();
    // Each glyph as it is drawn, and where its pen stands, in the label's own space.
    void ForEachGlyph(const std::function<void(const ShapedGlyph&, Vec2 pen)>& visit) const;
    // Each glyph of those lines, were they set at that size.
    void ForEachGlyph(const std::vector<TextLine>& lines, float size,
                      const std::function<void(const ShapedGlyph&, Vec2 pen)>& visit) const;
    // Where a line whose pen would start at `start` starts, in the label's own space.
    float Inward(const TextLine& line, float size, float start) const;
    // Where a letter set at that pen leaves ink, its outline's reach included but not the margin its smoothing is drawn
    // in; none for a sprite or a letter with no ink.
    std::optional<Rect> InkOf(const ShapedGlyph& glyph, Vec2 pen, float size) const;
    void AppendInlineSprite(Mesh& mesh, std::size_t index, Vec2 pen) const;
    // Where an inline sprite at that pen, set at that size, may draw.
    Rect InlineSpriteBox(Vec2 pen, float size) const;
    // Where a letter's ink or a sprite set at that pen lies.
    std::optional<Rect> DrawnOf(const ShapedGlyph& glyph, Vec2 pen, float size) const;

    std::string _text;
    AssetRef<Font> _font;
    std::vector<AssetRef<Sprite>> _sprites;
    float _size = 40;
    std::optional<float> _minSize;
    Alignment _alignment;
    bool _wraps = true;
    TextStyle _style;
    float _lineHeight = 1.2f;
    float _outline = 0;
    Color _outlineColor;

    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<Fit> _fit;
    Color _builtColor;
    int _builtGeneration = 0;
};

} // namespace dravelund::engine

#include "engine/ui/label.h"

#include "engine/base/per_application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/palette.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/image.h"

namespace dravelund::engine {
namespace {

// Keeps rounding from wrapping a text whose rectangle was made to measure. In ems.
constexpr float Slack = 0.01f;
// Automatic sizing that is switched on from code shrinks to this share of the size.
constexpr float DefaultShrink = 0.5f;
constexpr int SizeSearchSteps = 7;
// A line moved in to an edge puts its ink there, give or take the rounding of the sums. In the label's units.
constexpr float InkRounding = 0.01f;

int& Work() {
    return PerApplication<int, Label>();
}

// `grow` moves the glyph's edge outwards, in ems.
void AppendGlyph(std::vector<Vertex>& vertices, const ShapedGlyph& glyph, Vec2 pen, float size, Color color,
                 float grow) {
    const GlyphImage image = GlyphAtlas::Get().Find(*glyph.Face, glyph.Index);
    if (image.Area.Width <= 0) return;
    const Vec2 origin = pen + glyph.Offset * size;
    AppendQuad(vertices, Rect::Between(origin + image.Area.Min() * size, origin + image.Area.Max() * size), image.Uv,
               {.Page = Vertex::Glyph, .Tint = color, .Data = GlyphAtlas::ShaderData(grow)});
}

} // namespace

Label::Label()
    : Graphic(Palette::Find("bone").value_or(Color::White), false),
      _outlineColor(Palette::Find("ink").value_or(Color::Black)) {}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _font);
    fields("size", _size).Positive();
    fields("minSize", _minSize).Positive();
    fields("align", _alignment);
    fields("wrap", _wraps);
    fields("caps", _style.Capitals);
    fields("spacing", _style.LetterSpacing);
    fields("lineHeight", _lineHeight).Positive();
    fields("outline", _outline).Between(0, GlyphAtlas::WidestOutline);
    fields("outlineColor", _outlineColor);
    fields("sprites", _sprites);
}

void Label::Draw(CanvasPainter& painter) {
    SetMeshValue(_builtColor, GetColor().WithAlpha(1));
    SetMeshValue(_builtGeneration, GlyphAtlas::Get().Generation());
    Graphic::Draw(painter);
}

// At the largest size, so that shrinking to fit cannot in turn shrink the rectangle.
LayoutSizes Label::Measure(Axis axis) const {
    if (axis == Horizontal) return {0, (Shaped().NaturalWidth() + 2 * _outline) * _size};
    const float height = (FontSize() == _size ? Fitted().Lines : FitAt(_size).Lines).size() * _lineHeight * _size;
    return {_minSize ? 0 : height, height};
}

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Reshape();
}

void Label::SetFont(AssetRef<Font> font) {
    if (std::exchange(_font, font) != font) Reshape();
}

void Label::SetSprites(std::vector<AssetRef<Sprite>> sprites) {
    SetMeshValue(_sprites, sprites);
}

void Label::SetFontSize(float size) {
    if (!std::isfinite(size) || size < 0) throw Error("{0} cannot have a font size of {1}", GetObject().Path(), size);
    if (std::exchange(_size, size) != size) Refit();
}

void Label::SetAutoSize(bool automatic) {
    if (automatic == AutoSize()) return;
    _size = FontSize();
    _minSize = automatic ? std::optional(_size * DefaultShrink) : std::nullopt;
    Refit();
}

void Label::SetWraps(bool wraps) {
    if (std::exchange(_wraps, wraps) != wraps) Refit();
}

int Label::WorkCount() {
    return Work();
}

// All outlines first, so that none covers the letter before it.
void Label::BuildMesh(Mesh& mesh) {
    mesh.Textures.Glyphs = &GlyphAtlas::Get().GetTexture();
    const float size = FontSize();
    if (_outline > 0)
        ForEachGlyph([&](const ShapedGlyph& glyph, Vec2 pen) {
            if (glyph.Face) AppendGlyph(mesh.Vertices, glyph, pen, size, _outlineColor, _outline);
        });
    ForEachGlyph([&](const ShapedGlyph& glyph, Vec2 pen) {
        if (glyph.Face)
            AppendGlyph(mesh.Vertices, glyph, pen, size, glyph.Tint.value_or(_builtColor), 0);
        else
            AppendInlineSprite(mesh, glyph.Index, pen);
    });
}

std::optional<Rect> Label::DrawnBounds() {
    std::vector<Vertex> ink;
    const float size = FontSize();
    ForEachGlyph([&](const ShapedGlyph& glyph, Vec2 pen) {
        if (const std::optional<Rect> drawn = DrawnOf(glyph, pen, size)) AppendQuad(ink, *drawn, {}, {});
    });
    return WorldBoundsOf(ink, GetRect());
}

Rect Label::InlineSpriteBox(Vec2 pen, float size) const {
    const Vec2 center = pen + Vec2(ShapedText::SpriteSide, UsedFont().CapHeight()) * size / 2.0f;
    return Rect::Around(center, Vec2(ShapedText::SpriteSide * size));
}

void Label::AppendInlineSprite(Mesh& mesh, std::size_t index, Vec2 pen) const {
    if (index >= _sprites.size()) throw Error("The label {0} has no sprite {1}", GetObject().Path(), index);
    const Sprite& sprite = *_sprites[index];
    if (mesh.Textures.Sprites && mesh.Textures.Sprites != &sprite.GetAtlas())
        throw Error("The sprites of the label {0} are not all in one atlas", GetObject().Path());
    mesh.Textures.Sprites = &sprite.GetAtlas();
    AppendSprite(mesh.Vertices, sprite, FittedInside(InlineSpriteBox(pen, FontSize()), sprite.Shape().FullSize));
}

void Label::ForEachGlyph(const std::function<void(const ShapedGlyph&, Vec2)>& visit) const {
    ForEachGlyph(Fitted().Lines, FontSize(), visit);
}

// Capitals stand in the middle of their line, whatever room the font claims above and below them.
void Label::ForEachGlyph(const std::vector<TextLine>& lines, float size,
                         const std::function<void(const ShapedGlyph&, Vec2 pen)>& visit) const {
    const Rect box = GetRect().LocalRect();
    const float height = static_cast<float>(lines.size()) * _lineHeight * size;
    Vec2 pen(0, box.Max().y - (box.Height - height) * (1 - _alignment.Point.y) -
                    (_lineHeight + UsedFont().CapHeight()) * size / 2);
    for (const TextLine& line : lines) {
        pen.x = Inward(line, size, box.X + (box.Width - line.Width * size) * _alignment.Point.x);
        for (const ShapedGlyph& glyph : Shaped().Glyphs().subspan(line.First, line.Count)) {
            if (!glyph.IsSpace) visit(glyph, pen);
            pen.x += glyph.Advance * size;
        }
        pen.y -= _lineHeight * size;
    }
}

// A letter may swing past its advance, as a serif f does at a line's end or a j at its start: a line set against an
// edge keeps its ink inside that edge where the box has the room, so that any alignment holds an honest line inside.
// Its inline sprites count, so that a line moved in for an outline's sake does not push a coin at its end out.
float Label::Inward(const TextLine& line, float size, float start) const {
    float low = std::numeric_limits<float>::infinity(), high = -low, pen = 0;
    for (const ShapedGlyph& glyph : Shaped().Glyphs().subspan(line.First, line.Count)) {
        if (const std::optional<Rect> ink = glyph.IsSpace ? std::nullopt : DrawnOf(glyph, {pen, 0}, size)) {
            low = std::min(low, ink->Min().x);
            high = std::max(high, ink->Max().x);
        }
        pen += glyph.Advance * size;
    }
    const Rect box = GetRect().LocalRect();
    if (high < low || high - low > box.Width) return start;
    return std::clamp(start, box.X - low, box.Max().x - high);
}

std::optional<Rect> Label::DrawnOf(const ShapedGlyph& glyph, Vec2 pen, float size) const {
    return glyph.Face ? InkOf(glyph, pen, size) : InlineSpriteBox(pen, size);
}

// The outline moves the letter's edge outwards by the same reach everywhere, so it widens the ink by that on every
// side.
std::optional<Rect> Label::InkOf(const ShapedGlyph& glyph, Vec2 pen, float size) const {
    if (!glyph.Face) return std::nullopt;
    const Rect ink = GlyphAtlas::Get().Find(*glyph.Face, glyph.Index).Ink;
    if (ink.Width <= 0) return std::nullopt;
    const Vec2 origin = pen + glyph.Offset * size;
    return Rect::Between(origin + (ink.Min() - _outline) * size, origin + (ink.Max() + _outline) * size);
}

const Font& Label::UsedFont() const {
    return _font ? *_font : *Content::Load<Font>("fonts/text");
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) {
        ++Work();
        _shaped.emplace(_text, UsedFont(), _style);
    }
    return *_shaped;
}

const Label::Fit& Label::Fitted() const {
    if (_fit && _fit->Box == GetRect().Size()) return *_fit;
    _fit = FitAt(_size);
    if (_fit->Clear() || !_minSize || *_minSize >= _size) return *_fit;

    _fit = FitAt(*_minSize);
    float tooLarge = _size;
    for (int step = 0; step < SizeSearchSteps && _fit->Clear(); ++step) {
        Fit attempt = FitAt((_fit->Size + tooLarge) / 2);
        if (attempt.Clear())
            _fit = std::move(attempt);
        else
            tooLarge = attempt.Size;
    }
    return *_fit;
}

Label::Fit Label::FitAt(float size) const {
    ++Work();
    // A line wraps where its outline would reach past the box, rather than shrink the whole text on one line.
    const Vec2 box = GetRect().Size(), room = box / std::max(size, 1e-6f) + Slack;
    Fit fit{box, size, Shaped().Wrap(_wraps ? room.x - 2 * _outline : std::numeric_limits<float>::infinity())};
    // The leading above the first line and below the last holds no ink.
    const float height = fit.Lines.empty() ? 0 : (fit.Lines.size() - 1) * _lineHeight + std::min(_lineHeight, 1.0f);
    fit.Fits = height <= room.y && std::ranges::none_of(fit.Lines, [&](const TextLine& line) {
                   return line.BreaksWord || line.Width > room.x;
               });
    // Without the slack: a slack of an em's hundredth is a unit at a large size.
    fit.InkInside = InkInside(fit.Lines, size);
    return fit;
}

// The lines' room leaves a capital's ink inside, but a descender below the last line, an accent above the first, or a
// letter that leans or swings past its advance (a serif f at a line's end, a j at its start) may reach past a rectangle
// made to measure: a size that shrinks to fit shrinks until they are inside too. Inline sprites have a room of their
// own.
bool Label::InkInside(const std::vector<TextLine>& lines, float size) const {
    const Rect box = GetRect().LocalRect();
    const Vec2 low = box.Min() - InkRounding, high = box.Max() + InkRounding;
    bool inside = true;
    ForEachGlyph(lines, size, [&](const ShapedGlyph& glyph, Vec2 pen) {
        if (const std::optional<Rect> ink = inside ? InkOf(glyph, pen, size) : std::nullopt)
            inside = glm::all(glm::greaterThanEqual(ink->Min(), low)) && glm::all(glm::lessThanEqual(ink->Max(), high));
    });
    return inside;
}

void Label::Refit() {
    _fit.reset();
    MarkMeshDirty();
    MarkLayoutDirty();
}

void Label::Reshape() {
    _shaped.reset();
    Refit();
}

} // namespace dravelund::engine

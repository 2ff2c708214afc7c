/*
 * Turns a sprite component into quads for a DrawList. Draw settles mirroring and the area to fill,
 * then hands one slice (Simple) or those of SliceSprite to DrawSlice, which places, paints and
 * adds a quad. There a mask replaces the material with one that maps the quad into the mask's unit
 * square; failing a mask, a visible outline adds shifted copies first. The slices of a sprite
 * share the object's matrix and z, so they sort together.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace dravelund::engine {
namespace {

constexpr int OutlineCopies = 8;

Quad InWorld(const Mat4& toWorld, const Rect& area) {
    return {
        .Corner = toWorld * Vec4(area.Min(), 0, 1), .Right = toWorld[0] * area.Width, .Up = toWorld[1] * area.Height};
}

// From the unit square to the quad, seen along z.
glm::mat3 Frame(const Quad& quad) {
    // A point (u, v, 1) comes out as u * Right + v * Up + Corner. The 1 in the last column is what
    // carries the translation.
    return {Vec3(Vec2(quad.Right), 0), Vec3(Vec2(quad.Up), 0), Vec3(Vec2(quad.Corner), 1)};
}

// Silhouettes shifted all round, behind the sprite. They batch with everything else, and need no margin in the atlas.
void DrawOutline(DrawList& list, const Sprite& sprite, SortKey key, const Quad& quad, Color color, float width) {
    Quad copy = quad;
    copy.Tint = Vec4(0);
    // With the tint at zero the colour comes from the glow alone, already multiplied by its alpha:
    // (1, 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0, 0.5).
    copy.Glow = color.WithAlpha(1).ToVec4() * Clamp01(color.A);
    for (int index = 0; index < OutlineCopies; ++index) {
        const float angle = 2 * Pi * index / OutlineCopies;
        // The shift is added in world space, so the outline keeps its width however the object is
        // scaled or turned. Copies lie 45 degrees apart; the second moves by about (0.71, 0.71)
        // widths.
        copy.Corner = quad.Corner + Vec3(std::cos(angle), std::sin(angle), 0) * width;
        list.Add({nullptr, &sprite.GetAtlas()}, key, copy);
    }
}

// `toMask` leads from the masked quad's unit square to the mask's.
std::shared_ptr<Material> MaskMaterial(const Sprite& mask, const glm::mat3& toMask, bool showsOutside) {
    // glm indexes columns, so the transpose makes rows[0] and rows[1] the first two rows of
    // `toMask`. The dot product of each with (x, y, 1) is one mask coordinate; the third row is
    // (0, 0, 1) for frames like these and is left out.
    const glm::mat3 rows = glm::transpose(toMask);
    const auto material = std::make_shared<Material>("masked");
    material->SetTexture("_MaskAtlas", mask.SharedAtlas());
    material->SetVector("_MaskUv", mask.Uv());
    material->SetFloat("_MaskPage", static_cast<float>(mask.Shape().Page));
    material->SetFloat("_Outside", showsOutside);
    material->SetVector("_MaskX", Vec4(rows[0], 0));
    material->SetVector("_MaskY", Vec4(rows[1], 0));
    return material;
}

} // namespace

void SpriteMask::Describe(Fields& fields) {
    fields("sprite", _sprite).Required();
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
    fields("drawMode", _drawMode);
    fields("size", _size);
    fields("outlineWidth", _outlineWidth).AtLeast(0);
    fields("mask", _mask);
    fields("outsideMask", _outsideMask);
}

Vec2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    return _sprite ? _sprite->Bounds().Size() : Vec2(1);
}

void SpriteRenderer::SetMask(Ref<SpriteMask> mask, bool showsOutside) {
    _mask = std::move(mask);
    _outsideMask = showsOutside;
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite || _color.A <= 0) return;
    Mat4 toWorld = GetTransform().LocalToWorld();
    // Simple ignores the size, and so its sign. In the other modes a flip flag and a negative size
    // on the same axis cancel out.
    const bool isSized = _drawMode != SpriteDrawMode::Simple;
    // A negative size mirrors, as a negative scale does.
    if (_flipX != (isSized && Size().x < 0)) toWorld[0] *= -1;
    if (_flipY != (isSized && Size().y < 0)) toWorld[1] *= -1;

    const Rect& bounds = _sprite->Bounds();
    if (!isSized) return DrawSlice(list, toWorld, {bounds, _sprite->Uv()});
    // Scaling the corner with the size keeps the pivot at the same fraction of the area: bounds
    // from -0.5 to 0.5 filled to width 3 start at -1.5.
    const Vec2 size = glm::abs(Size()), corner = bounds.Min() / bounds.Size() * size;
    const Rect area = Rect::Between(corner, corner + size);
    // A mask, an outline or a shader of its own may show where the picture is clear.
    const Material* material = ShownMaterial();
    const bool pictureOnly = !_mask && (!material || (!material->HasOwnShader() && material->Outline().A <= 0));
    for (const SpriteSlice& slice : SliceSprite(*_sprite, _drawMode, area, _sprite->Shape().PixelsPerUnit, pictureOnly))
        DrawSlice(list, toWorld, slice);
}

void SpriteRenderer::DrawSlice(DrawList& list, const Mat4& toWorld, const SpriteSlice& slice) const {
    const Material* material = ShownMaterial();
    const SortKey key = KeyAt(toWorld[3].z);
    Quad quad = InWorld(toWorld, slice.Area);
    quad.Page = static_cast<float>(_sprite->Shape().Page);
    quad.Uv = slice.Uv;
    quad.Paint(material, _color);

    if (_mask) {
        const Sprite& shape = *_mask->GetSprite();
        const glm::mat3 maskFrame = Frame(InWorld(_mask->GetTransform().LocalToWorld(), shape.Bounds()));
        // The determinant is the area of the mask's quad on the xy plane, up to its sign; near
        // zero there is no usable inverse. Such a mask, or a disabled one, covers nothing: a
        // sprite shown inside it vanishes, and one shown outside it is drawn whole with its usual
        // material. Otherwise the product leads from the quad through the world to the mask: for a
        // quad over x 0 to 2 and a mask over 1 to 3, u = 0.5 is world 1 and mask 0.
        if (_mask->IsActiveAndEnabled() && std::abs(glm::determinant(maskFrame)) > 1e-10f)
            material = &list.Keep(MaskMaterial(shape, glm::inverse(maskFrame) * Frame(quad), _outsideMask));
        else if (!_outsideMask)
            return;
    } else if (material && material->Outline().A > 0) {
        // The outline fades with the sprite: alpha 0.8 under a tint of 0.5 draws at 0.4.
        const Color outline = material->Outline();
        DrawOutline(list, *_sprite, key, quad, outline.WithAlpha(outline.A * quad.Tint.a), _outlineWidth);
    }
    list.Add({material, &_sprite->GetAtlas()}, key, quad);
}

} // namespace dravelund::engine

#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_slices.h"

namespace dravelund::engine {

// A shape that the sprite renderers naming it are cut to, or cut out by. It shows nothing itself.
class SpriteMask : public Component {
public:
    void Describe(Fields& fields) override;
    AssetRef<Sprite> GetSprite() const { return _sprite; }

private:
    AssetRef<Sprite> _sprite;
};

// Shows a sprite with its pivot at the object's position. Outline and emission are values of its material.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    AssetRef<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // About the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // Every mode but Simple fills Size(), before scaling.
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    // A masked sprite shows only inside the mask, or only outside it. It has no outline and no shader of its own.
    void SetMask(Ref<SpriteMask> mask, bool showsOutside);

private:
    void DrawSlice(DrawList& list, const Mat4& toWorld, const SpriteSlice& slice) const;

    AssetRef<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> _size;
    float _outlineWidth = 0.07f;
    Ref<SpriteMask> _mask;
    bool _outsideMask = false;
};

} // namespace dravelund::engine

#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace dravelund::engine {

// How a sprite meets the rectangle. One with a border is nine-sliced, unless it is tiled.
// TileWhole fits a whole number of tiles, each a little stretched or squeezed.
enum class ImageFit { Contain, Cover, Stretch, Tile, TileWhole };

// Where a partly filled image starts. The round ones start at the top.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A tinted sprite or, without one, a plain rectangle. It stops pointers unless it is told not to.
class Image : public Graphic {
public:
    Image() : Graphic(Color::White, true) {}
    void Describe(Fields& fields) override;

    AssetRef<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { SetMeshValue(_sprite, sprite); }
    void SetFit(ImageFit fit) { SetMeshValue(_fit, fit); }
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    // From 0 to 1.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount) { SetMeshValue(_fill, amount > 0 ? Clamp01(amount) : 0); }

protected:
    void BuildMesh(Mesh& mesh) override;
    // Returns the part of `area` that the picture takes.
    Rect AppendPicture(Mesh& mesh, const Rect& area) const;

private:
    void CutToFill(std::vector<Vertex>& quads, const Rect& area) const;

    AssetRef<Sprite> _sprite;
    ImageFit _fit = ImageFit::Contain;
    float _pixelsPerUnit = 1;
    float _fill = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
};

// Appends the sprite so that its untrimmed frame lies on `area`.
void AppendSprite(std::vector<Vertex>& vertices, const Sprite& sprite, const Rect& area);
// The largest rectangle of that shape in the middle of `area`.
Rect FittedInside(const Rect& area, Vec2 shape);

} // namespace dravelund::engine

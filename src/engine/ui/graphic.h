#pragma once

#include "engine/content/asset.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/ui_component.h"

namespace dravelund::engine {

// An image or a label: quadrilaterals that are built when they change and drawn every frame.
class Graphic : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Draw(CanvasPainter& painter) override;
    bool CatchesPointer() const override { return _raycastTarget; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    void SetRaycastTarget(bool catches) { _raycastTarget = catches; }

    // Where what it draws lies, in the world, as it would be drawn now; nothing when it draws nothing.
    virtual std::optional<Rect> DrawnBounds();

    // Shared with its other users; empty for the standard look.
    AssetRef<Material> GetMaterial() const { return _material; }
    void SetMaterial(AssetRef<Material> material);
    // A copy of that for this graphic alone, made on first use, whose values may be changed.
    Material& OwnMaterial();

protected:
    struct Mesh {
        // In the object's own space, four to a quadrilateral.
        std::vector<Vertex> Vertices;
        DrawState Textures;
        // The look draws nothing but the picture, so that what of it is clear may be left out.
        bool PictureOnly = true;
    };

    Graphic(Color color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

    // The mesh comes empty.
    virtual void BuildMesh(Mesh& mesh) = 0;
    // What the whole mesh is multiplied by as it is drawn.
    virtual Color MeshTint() const { return _color; }
    void MarkMeshDirty() { _builtFor.reset(); }

    template <class T>
    void SetMeshValue(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkMeshDirty();
    }

private:
    Color _color;
    bool _raycastTarget;
    AssetRef<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    Mesh _mesh;
    std::optional<Rect> _builtFor;
};

// The world's bounds of those points of an object's own space; nothing for none.
std::optional<Rect> WorldBoundsOf(std::span<const Vertex> vertices, const RectTransform& rect);

} // namespace dravelund::engine

/*
 * Keeps a graphic's mesh between frames and hands it to the painter. Draw has the subclass refill
 * it through BuildMesh when the local rectangle or the kind of look has changed or the mesh was
 * marked dirty, and otherwise reuses the stored vertices. Tint and material are read at each draw,
 * so their setters mark nothing dirty.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

#include <limits>

namespace dravelund::engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("material", _material);
    fields("raycast", _raycastTarget);
}

void Graphic::Draw(CanvasPainter& painter) {
    const Material* look = _ownMaterial ? _ownMaterial.get() : _material.Get();
    // Whatever the shader, what is wholly clear costs a draw and shows nothing: a veil put away, say.
    if (_color.A <= 0 || (look && look->Tint().A <= 0)) return;
    const RectTransform& rect = GetRect();
    if (painter.State().Clip && !painter.Sees(rect.WorldBounds())) return;
    const bool pictureOnly = !look || !look->HasOwnShader();
    // MarkMeshDirty empties _builtFor, which then equals no rectangle. PictureOnly counts too,
    // since a mesh that left out clear parts would be wrong for a look with its own shader.
    if (_builtFor != rect.LocalRect() || _mesh.PictureOnly != pictureOnly) {
        _builtFor = rect.LocalRect();
        _mesh.Vertices.clear();
        _mesh.Textures = {};
        _mesh.PictureOnly = pictureOnly;
        BuildMesh(_mesh);
        for (Vertex& vertex : _mesh.Vertices)
            vertex.Local = (Vec2(vertex.Position) - rect.LocalRect().Min()) / glm::max(rect.Size(), 1e-6f);
    }
    _mesh.Textures.Look = look;
    painter.AddQuads(_mesh.Textures, _mesh.Vertices, rect.LocalToWorld(), MeshTint());
}

std::optional<Rect> WorldBoundsOf(std::span<const Vertex> vertices, const RectTransform& rect) {
    if (vertices.empty()) return std::nullopt;
    Vec2 min(std::numeric_limits<float>::infinity()), max(-min);
    for (const Vertex& vertex : vertices) {
        const Vec2 point(rect.TransformPoint(vertex.Position));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

// Builds into a mesh of its own, so the one kept for drawing stays untouched.
std::optional<Rect> Graphic::DrawnBounds() {
    Mesh mesh;
    BuildMesh(mesh);
    return WorldBoundsOf(mesh.Vertices, GetRect());
}

void Graphic::SetMaterial(AssetRef<Material> material) {
    _material = material;
    // Draw prefers the private copy, which would otherwise go on hiding the new material.
    _ownMaterial.reset();
}

Material& Graphic::OwnMaterial() {
    if (!_ownMaterial) _ownMaterial = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    return *_ownMaterial;
}

} // namespace dravelund::engine

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace dravelund::engine {

// Its object and all below it are drawn and hit only inside its rectangle.
class RectMask : public UiComponent {
public:
    void Affect(CanvasState& state) const override;
};

// Its colour everywhere but in another object's rectangle, where pointers pass through too. Its sprite, if any, fills
// that hole to give it a shape: solid at the rim and clear inside.
class HoleImage : public Image, public RaycastFilter {
public:
    void Describe(Fields& fields) override;
    void Draw(CanvasPainter& painter) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

    void SetHole(Ref<RectTransform> hole) { _hole = std::move(hole); }

private:
    void BuildMesh(Mesh& mesh) override;
    Rect LocalHole() const;

    Ref<RectTransform> _hole;
    Rect _builtHole;
};

} // namespace dravelund::engine

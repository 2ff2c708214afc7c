#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

namespace dravelund {

namespace engine {
class Sprite;
}

// A sprite that is drawn without a scene object. The entity also needs a position, a colour and one of the group tags.
// QuadRenderer::SetupUV gives it its picture. What is drawn follows only where one of the marks is set, or where the
// position has changed in the present frame.
struct RenderQuad {
    static constexpr int NoSlot = -1;

    void MarkAllDirty() { ColorIsDirty = SpriteIsDirty = TransformIsDirty = true; }
    bool IsAnyDirty() const { return ColorIsDirty || SpriteIsDirty || TransformIsDirty; }
    // Only a turn is written, and marked, so that the quads of those who keep their way stay untouched.
    void TurnTo(bool flipX) {
        if (FlipX == flipX) return;
        FlipX = flipX;
        TransformIsDirty = true;
    }

    int AllocatedQuadIdx = NoSlot;
    // From the pivot to the centre of the picture when it is flipped, in world units.
    Vec2 PivotOffset{};
    // Width and height in world units.
    Vec2 ScaleModified{1, 1};
    AssetRef<engine::Sprite> Sprite;
    // Radians about the quad's centre. The entity's RotationComponent does not change it.
    float Rotation = 0;
    bool FlipX = false;
    bool ColorIsDirty = false;
    bool SpriteIsDirty = false;
    bool TransformIsDirty = false;
};

struct CharactersRenderGroupTag {};
struct CorpsesRendererGroupTag {};
struct EffectsRendererGroupTag {};

} // namespace dravelund

#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/render/quad_batch.h"
#include "kit/quads/quad_components.h"

namespace dravelund {

class ColorComponent;

// The quads that share a material. Each entity holds a slot, with what is drawn for it, for as long as it lives. They
// are sorted among the sprite renderers, each by its own depth.
class RenderGroup {
public:
    explicit RenderGroup(AssetRef<Material> material);

    std::span<const QuadInstance> Slots() const { return _slots; }

    // True when it grew, which blanks every slot: the caller then marks all its quads.
    bool IncreaseBufferTo(int target);
    // Copies the marked aspects of a quad into its slot, which it is given first if it has none. A position changed in
    // the present frame counts as marked: the marks of the frame before are taken before they are cleared.
    void UpdateBufferValues(Entity entity, RenderQuad& quad, const PositionComponent& position,
                            const ColorComponent& color) {
        if (quad.AllocatedQuadIdx != RenderQuad::NoSlot && !quad.IsAnyDirty() && !position.IsDirty) return;
        CopyMarked(entity, quad, position, color);
    }
    // Going by the owners, this also catches the entities that were destroyed unannounced.
    void ReleaseSlotsOfTheDead();

    void Render(DrawList& list);
    void Dispose();

private:
    static constexpr int IncreaseSize = 150;

    void CopyMarked(Entity entity, RenderQuad& quad, const PositionComponent& position, const ColorComponent& color);
    int AllocateIdx(Entity owner);
    void ReleaseIdx(int slot);

    AssetRef<Material> _material;
    std::vector<QuadInstance> _slots;
    std::vector<Entity> _occupancy; // Null where the slot is free.
    int _firstMaybeFree = 0;
};

} // namespace dravelund

#include "kit/quads/render_group.h"

#include "engine/base/error.h"
#include "kit/color/color_components.h"

namespace dravelund {
namespace {

void Place(QuadInstance& slot, const RenderQuad& quad, const PositionComponent& position) {
    const float facing = quad.FlipX ? -1 : 1;
    // The quad turns about its own centre, which stands off the pivot as it does unturned.
    const Vec2 toCentre(-quad.PivotOffset.x * facing, quad.PivotOffset.y);
    const Vec2 foot = position.Position();
    slot.Position = {foot.x + toCentre.x, foot.y + toCentre.y, foot.y + position.DepthOffset()};
    slot.Rotation = quad.Rotation;
    slot.Size = quad.ScaleModified * facing;
}

} // namespace

RenderGroup::RenderGroup(AssetRef<Material> material) : _material(material) {
    IncreaseBufferTo(1);
}

bool RenderGroup::IncreaseBufferTo(int target) {
    if (std::ssize(_slots) >= target) return false;
    const int size = (target + IncreaseSize - 1) / IncreaseSize * IncreaseSize;
    _slots.assign(size, {});
    _occupancy.resize(size);
    return true;
}

void RenderGroup::CopyMarked(Entity entity, RenderQuad& quad, const PositionComponent& position,
                             const ColorComponent& color) {
    if (quad.AllocatedQuadIdx == RenderQuad::NoSlot) {
        quad.AllocatedQuadIdx = AllocateIdx(entity);
        // One that is born late in an update and stands still would never be marked.
        quad.MarkAllDirty();
    }

    QuadInstance& slot = _slots.at(quad.AllocatedQuadIdx);
    if (quad.TransformIsDirty || position.IsDirty) Place(slot, quad, position);
    if (quad.ColorIsDirty) {
        slot.Tint = color.Color();
        slot.Emission = color.Power();
    }
    if (quad.SpriteIsDirty) slot.Image = quad.Sprite.Get();
    quad.TransformIsDirty = quad.ColorIsDirty = quad.SpriteIsDirty = false;
}

void RenderGroup::ReleaseSlotsOfTheDead() {
    int slot = 0;
    for (const Entity& owner : _occupancy) {
        if (!owner.IsNull() && owner.IsDead()) ReleaseIdx(slot);
        ++slot;
    }
}

void RenderGroup::Render(DrawList& list) {
    ReleaseSlotsOfTheDead();
    DrawQuadBatch(list, _slots, _material.Get());
}

void RenderGroup::Dispose() {
    *this = RenderGroup(_material);
}

int RenderGroup::AllocateIdx(Entity owner) {
    const auto free = std::find(_occupancy.begin() + _firstMaybeFree, _occupancy.end(), Entity());
    if (free == _occupancy.end()) throw Error("Not enough elements in occupancy collection.");
    *free = owner;
    return _firstMaybeFree = static_cast<int>(free - _occupancy.begin());
}

void RenderGroup::ReleaseIdx(int slot) {
    _occupancy[slot] = {};
    // Without area it is no longer drawn; its picture and glow stay until the next owner overwrites them.
    QuadInstance& freed = _slots[slot];
    freed.Position = {};
    freed.Rotation = 0;
    freed.Size = {};
    freed.Tint = {1, 0, 0, 0};
    _firstMaybeFree = std::min(_firstMaybeFree, slot);
}

} // namespace dravelund

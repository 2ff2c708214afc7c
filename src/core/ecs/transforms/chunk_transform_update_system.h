#pragma once

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "engine/scene/transform.h"

namespace dravelund {

// Writes the changed positions and angles of the entities tagged with `Tag` to their scene objects, each entity once
// in `splitCount` frames. An object may go a frame before its entity, so a missing one is passed over.
template <std::derived_from<ITransformChunkTag> Tag>
class ChunkTransformUpdateSystem : public System {
public:
    explicit ChunkTransformUpdateSystem(int splitCount) : _splitCount(splitCount) {}

    void Run() override {
        for (auto [entity, position, transform] : ChunkIterate(_positions, _splitCount))
            Place(transform, position, 0);

        // A child sorts in depth with the foot of its parent.
        for (auto [entity, position, transform, child] : ChunkIterate(_childPositions, _splitCount))
            Place(transform, position, child.LocalPosition.y);

        for (auto [entity, rotation, transform] : ChunkIterate(_angles, _splitCount))
            if (rotation.IsDirty && transform.Reference)
                transform.Reference->SetRotation(RotationZ(rotation.RadAngle()));
    }

private:
    static void Place(const RefComponent<Transform>& transform, const PositionComponent& position, float height) {
        if (!position.IsDirty || !transform.Reference) return;
        const Vec2 point = position.Position();
        transform.Reference->SetPosition({point.x, point.y, point.y + position.DepthOffset() - height});
    }

    int _splitCount;
    Filter<PositionComponent, RefComponent<Transform>, Tag, Without<ChildComponent>> _positions{World()};
    Filter<PositionComponent, RefComponent<Transform>, ChildComponent, Tag> _childPositions{World()};
    Filter<RotationComponent, RefComponent<Transform>, Tag> _angles{World()};
};

} // namespace dravelund

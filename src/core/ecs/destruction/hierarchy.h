#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

#include <vector>

// Entities form trees: a child follows its parent's position and is destroyed with it.
namespace dravelund {

struct ChildComponent {
    Entity Parent;
    Vec2 LocalPosition; // turns with the parent
};

struct ParentComponent {
    void Recycle() { Children.clear(); }

    std::vector<Entity> Children; // in the order they were attached
};

inline namespace EntityHierarchyExtensions {

// Takes the entity from its earlier parent, if any. It is only moved into place by the next update, or by `MoveChild`.
// Throws when it would become its own ancestor.
void SetParent(Entity entity, Entity parent, Vec2 localPosition = {});

void RemoveParent(Entity entity);

// Takes the entity off its parent's list of children, but leaves its `ChildComponent`.
void LeaveParent(Entity entity, const ChildComponent& child);

// Marks every descendant with `DestroyEntityEvent`.
void DestroyHierarchy(const ParentComponent& parent);

} // namespace EntityHierarchyExtensions
} // namespace dravelund

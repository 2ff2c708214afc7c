/*
 * Keeps both halves of a parent link in step: the child's ChildComponent names the parent, and the
 * parent's ParentComponent lists the child. Attaching and detaching edit both halves, while
 * marking a tree for destruction walks the lists downward and leaves the links alone.
 */
#include "core/ecs/destruction/hierarchy.h"

#include "core/ecs/destruction/destruction_components.h"
#include "engine/base/error.h"

namespace dravelund {
namespace {

bool IsSelfOrAncestorOf(Entity entity, Entity descendant) {
    if (entity == descendant) return true;
    const auto* child = descendant.IsAlive() ? descendant.TryGet<ChildComponent>() : nullptr;
    return child && IsSelfOrAncestorOf(entity, child->Parent);
}

} // namespace

inline namespace EntityHierarchyExtensions {

void SetParent(Entity entity, Entity parent, Vec2 localPosition) {
    if (parent.IsDead()) throw Error("The parent entity is dead");
    // With A over B over C, putting A under C climbs C, B, A and throws. A loop let through here
    // would make DestroyHierarchy recurse without end.
    if (IsSelfOrAncestorOf(entity, parent)) throw Error("An entity can't become its own ancestor");
    ChildComponent& child = entity.Get<ChildComponent>();
    // Must precede the assignment, since the old list is found through the old Parent.
    LeaveParent(entity, child);
    child = {parent, localPosition};
    parent.Get<ParentComponent>().Children.push_back(entity);
}

void RemoveParent(Entity entity) {
    if (const auto* child = entity.TryGet<ChildComponent>()) LeaveParent(entity, *child);
    entity.Del<ChildComponent>();
}

void LeaveParent(Entity entity, const ChildComponent& child) {
    if (child.Parent.IsDead()) return;
    if (auto* parent = child.Parent.TryGet<ParentComponent>()) std::erase(parent->Children, entity);
}

void DestroyHierarchy(const ParentComponent& parent) {
    for (Entity child : parent.Children) {
        if (child.IsDead()) continue;
        child.Get<DestroyEntityEvent>();
        if (const auto* grandchildren = child.TryGet<ParentComponent>()) DestroyHierarchy(*grandchildren);
    }
}

} // namespace EntityHierarchyExtensions
} // namespace dravelund

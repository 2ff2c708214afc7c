/*
 * Picks one of the three transition sets by type and empties a container, either of its
 * transitions alone or of everything.
 */
#include "core/ecs/physics/collision_components.h"

namespace dravelund {

void CollisionContainer::Clear() {
    OnTriggerEnterCollisions.Clear();
    OnTriggerStayCollisions.Clear();
    OnTriggerExitCollisions.Clear();
}

void CollisionContainer::Recycle() {
    // Clear leaves out the children and this frame's contacts, so these go separately.
    Clear();
    ChildColliders.clear();
    ThisFrameCollisions.Clear();
}

const EntitySet& CollisionContainer::Collisions(CollisionType type) const {
    switch (type) {
    case CollisionType::OnStay: return OnTriggerStayCollisions;
    case CollisionType::OnExit: return OnTriggerExitCollisions;
    default: return OnTriggerEnterCollisions;
    }
}

} // namespace dravelund

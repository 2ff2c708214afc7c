#include "core/ecs/physics/collision_systems.h"

namespace dravelund {
namespace {

void UpdateTransitions(CollisionContainer& container) {
    for (Entity other : container.ThisFrameCollisions)
        if (!container.OnTriggerStayCollisions.Contains(other)) container.OnTriggerEnterCollisions.Add(other);
    for (Entity other : container.OnTriggerStayCollisions)
        if (!container.ThisFrameCollisions.Contains(other) && other.IsAlive())
            container.OnTriggerExitCollisions.Add(other);
    container.OnTriggerStayCollisions.Assign(container.ThisFrameCollisions);
}

} // namespace

void SwitchColliderOverTimeSystem::Run() {
    _isEnabled = _isEnabled || _crowd.Count() > MIN_ENTITIES_TO_ENABLE;
    if (!_isEnabled) return;
    for (auto [entity, phase, collider] : _crowd) {
        collider.Enabled = ++phase.CurrentSwitchIdx >= PhysicsPerformance::DEFAULT_SWITCH_COLLIDER_RATE;
        if (collider.Enabled) phase.CurrentSwitchIdx = 0;
    }
}

// A container that was emptied since, or whose entity died, holds nothing more to forget.
void ClearOnEnterOnExitCollisionSystem::Run() {
    for (Entity entity : *_filled) {
        auto* container = entity.IsAlive() ? entity.TryGet<CollisionContainer>() : nullptr;
        if (!container) continue;
        container->ThisFrameCollisions.Clear();
        container->OnTriggerEnterCollisions.Clear();
        container->OnTriggerExitCollisions.Clear();
    }
    _filled->clear();
}

// Only the motion systems have run since the colliders were copied, so all their entities still live.
void FinalizeCollisionSystem::Run() {
    for (const NarrowPhase::Test& test : _narrowPhase->Complete()) {
        if (test.Touched.empty()) continue;
        test.Projectile.Get<CollisionContainer>().ThisFrameCollisions.AddAll(test.Touched);
        _filled->push_back(test.Projectile);
    }

    for (auto [entity, container] : _parents) {
        if (container.ChildColliders.empty()) continue;
        GatherFromChildren(container);
        UpdateTransitions(container);
        _filled->push_back(entity);
    }
}

void FinalizeCollisionSystem::GatherFromChildren(CollisionContainer& container) {
    _gathered.clear();
    for (Entity child : container.ChildColliders) {
        if (child.IsDead()) continue;
        const EntitySet& touched = child.Get<CollisionContainer>().ThisFrameCollisions;
        _gathered.insert(_gathered.end(), touched.begin(), touched.end());
    }
    container.ThisFrameCollisions.AddAll(_gathered);
}

void InvokeCollisionEventsSystem::Run() {
    for (auto [entity, container, listeners] : _listening) {
        Invoke(entity, listeners.EnterListeners, container.OnTriggerEnterCollisions);
        Invoke(entity, listeners.StayListeners, container.OnTriggerStayCollisions);
        Invoke(entity, listeners.ExitListeners, container.OnTriggerExitCollisions);
    }
}

// A listener may change the set, or destroy either entity.
void InvokeCollisionEventsSystem::Invoke(Entity entity, const CollisionListenersContainer::CollisionDelegate& listeners,
                                         const EntitySet& others) {
    if (others.IsEmpty() || !listeners.HasListeners()) return;
    _others.assign(others.begin(), others.end());
    for (Entity other : _others)
        if (entity.IsAlive() && other.IsAlive()) listeners.Raise(entity, other);
}

} // namespace dravelund

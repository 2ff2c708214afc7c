#pragma once

#include "core/ecs/physics/entity_set.h"
#include "engine/base/event.h"

namespace dravelund {

enum class CollisionType { OnEnter, OnStay, OnExit };

// What the projectile-layer colliders of an entity touch, as of this frame's physics. The sets hold collider entities,
// which may be children of the thing that was hit. Only an entity with child colliders gets the last three sets.
struct CollisionContainer {
    // Forgets the present contacts, so that whatever is still touched enters again.
    void Clear();
    void Recycle();

    const EntitySet& Collisions(CollisionType type) const;

    std::vector<Entity> ChildColliders;
    EntitySet ThisFrameCollisions;
    EntitySet OnTriggerEnterCollisions;
    EntitySet OnTriggerStayCollisions; // includes those that entered in this frame
    EntitySet OnTriggerExitCollisions; // a contact whose other entity died has no exit
};

// An entity that has been given child colliders, which gather their contacts on it.
struct HasChildCollidersTag {};

// Called with the entity and the other one for each entry of the matching set of its `CollisionContainer`.
// A listener is a function or a method of its owner. It is removed by its subscription or by its owner.
struct CollisionListenersContainer {
    using CollisionDelegate = Event<Entity, Entity>;

    Subscription AddEnterListener(auto* owner, auto listener) { return EnterListeners.Subscribe(owner, listener); }
    Subscription AddStayListener(auto* owner, auto listener) { return StayListeners.Subscribe(owner, listener); }
    Subscription AddExitListener(auto* owner, auto listener) { return ExitListeners.Subscribe(owner, listener); }

    void RemoveEnterListener(auto which) { EnterListeners.Unsubscribe(which); }
    void RemoveStayListener(auto which) { StayListeners.Unsubscribe(which); }
    void RemoveExitListener(auto which) { ExitListeners.Unsubscribe(which); }

    CollisionDelegate EnterListeners;
    CollisionDelegate StayListeners;
    CollisionDelegate ExitListeners;
};

} // namespace dravelund

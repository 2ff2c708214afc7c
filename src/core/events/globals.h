#pragma once

#include "core/events/delayed_events.h"
#include "engine/base/per_application.h"
#include "engine/ecs/world.h"

namespace dravelund {

// The event bus. An event is a component: it appears on an entity, the systems that care find it through their
// filters, and the module that owns it registers it as one-frame.
//
// What is published at once is seen by the systems that run later in this update. What is delayed appears at the start
// of the target world's next update, where all its systems see it, unless the target has died by then.
template <class T>
class Globals {
    using Where = std::source_location;

public:
    // On an entity of its own.
    static void Publish(EcsWorld& targetWorld, T data = {}) { targetWorld.NewEntity().Set(std::move(data)); }

    // Overwrites the event that the entity already has.
    static void Publish(Entity target, T data = {}, Where where = Where::current()) {
        target.Set(std::move(data), where);
    }

    // The entity's event, new if it had none, to add to.
    static T& RefPublish(Entity target, Where where = Where::current()) { return target.Get<T>(where); }

    static void PublishDelayed(EcsWorld& targetWorld, T data = {}) {
        Delayed().Enqueue(Operations, targetWorld).Set(std::move(data));
    }

    // The last write before the delivery wins.
    static void PublishDelayed(Entity target, T data = {}, Where where = Where::current()) {
        RefPublishDelayed(target, where) = std::move(data);
    }

    // The value waiting for the entity, new if there was none, to add to. Valid until it is delivered.
    static T& RefPublishDelayed(Entity target, Where where = Where::current()) {
        return Delayed().BufferFor(Operations, target, where).template Get<T>();
    }

    // Removes T from the entity at the next delivery, even if that same delivery brings one.
    static void DelDelayed(Entity target, Where where = Where::current()) {
        Delayed().MarkForRemoval(Operations, target, where);
    }
    static void CancelDelDelayed(Entity target) { Delayed().UnmarkForRemoval(target); }
    static bool DelDelayedExists(Entity target) { return Delayed().IsMarkedForRemoval(target); }

private:
    static DelayedEvents& Delayed() {
        (void)Known; // So that every type that may be delayed is known.
        return PerApplication<DelayedEvents, T>();
    }
    static inline const bool Known = (DelayedEvents::Know(&Delayed), true);

    static constexpr DelayedEvents::Operations Operations{
        [](Entity holder, Entity target) { target.Get<T>() = std::move(holder.Get<T>()); },
        [](Entity target) { target.Del<T>(); }};
};

} // namespace dravelund

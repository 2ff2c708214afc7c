#pragma once

#include "core/events/delayed_events.h"
#include "engine/base/error.h"
#include "engine/base/per_application.h"
#include "engine/base/ref.h"
#include "engine/ecs/world.h"

#include <memory>
#include <optional>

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

    // On an entity of its own at the world's next update; equal events arrive as many times, in order.
    static void PublishDelayed(EcsWorld& targetWorld, T data = {}) {
        if (!targetWorld.IsAlive()) throw Error("An event was published to a destroyed world");
        Initialized();
        DataFor(targetWorld).DelayedEvents.push_back(std::move(data));
    }

    // The last write before the delivery wins.
    static void PublishDelayed(Entity target, T data = {}, Where where = Where::current()) {
        RefPublishDelayed(target, where) = std::move(data);
    }

    // Removes T from the entity at the next delivery, even if that same delivery brings one.
    static void DelDelayed(Entity target, Where where = Where::current()) {
        Initialized();
        if (DelayedEventsData* data = DataOf(target, where)) data->DelayedDelEvents.Emplace(target);
    }

    // Takes back a removal, for an effect renewed in the frame whose end queued it: the removal would leave the renewed
    // effect's mark on the entity, such as the speed of a freeze, with nothing left to end it.
    static void CancelDelDelayed(Entity target) {
        if (!Self()._hasBeenInitialized || target.IsDead()) return;
        DataFor(target.World()).DelayedDelEvents.Erase(target);
    }

    static bool DelDelayedExists(Entity target) {
        if (!Self()._hasBeenInitialized || target.IsDead()) return false;
        return DataFor(target.World()).DelayedDelEvents.Find(target) != nullptr;
    }

    // The value waiting for the entity, new if there was none, to add to. Valid until it is delivered.
    static T& RefPublishDelayed(Entity target, Where where = Where::current()) {
        State& state = Initialized();
        DelayedEventsData* data = DataOf(target, where);
        if (!data) return state.ForTheDead = T{};
        auto [buffered, isNew] = data->DelayedEventsWithTarget.Emplace(target);
        if (isNew) {
            buffered.Holder = state._cacheWorld->NewEntity();
            buffered.Value = &buffered.Holder.template Get<T>();
        }
        return *buffered.Value;
    }

private:
    // A value waiting for one entity: a component of its holder in the private world, which gives it a fixed address.
    struct Buffered {
        Entity Holder;
        T* Value = nullptr;
    };

    // What waits for one world.
    struct DelayedEventsData {
        std::vector<T> DelayedEvents;
        EntityMap<Buffered> DelayedEventsWithTarget;
        EntityMap<> DelayedDelEvents;
    };

    struct WorldEvents {
        Ref<EcsWorld> World;
        DelayedEventsData Data;
    };

    struct State : Owner {
        std::optional<std::vector<WorldEvents>> _events; // from the first delayed call to the disposal
        bool _hasBeenInitialized = false;
        std::unique_ptr<EcsWorld> _cacheWorld; // holds the values waiting for entities, over the same time
        T ForTheDead{};                        // what a caller writes to for an entity already dead, never delivered
    };

    static State& Self() {
        (void)Known; // So that the state of every type that may be delayed is made with the first world.
        return PerApplication<State, Globals>();
    }
    static inline const bool Known = (DelayedTypes::Know([] { Self(); }), true);

    static State& Initialized() {
        State& state = Self();
        if (!state._hasBeenInitialized) Initialize();
        return state;
    }

    // Values first, then removals, so that a removal beats a value of the same frame.
    static void Flush(EcsWorld& targetWorld) {
        WorldEvents* events = Find(targetWorld);
        if (!events) return;
        DelayedEventsData& data = events->Data;
        for (T& value : data.DelayedEvents)
            targetWorld.NewEntity().Set(std::move(value));
        data.DelayedEvents.clear();
        if (!data.DelayedEventsWithTarget.IsEmpty()) {
            for (auto& [target, buffered] : data.DelayedEventsWithTarget.Entries()) {
                if (target.IsAlive()) target.Set(std::move(*buffered.Value));
                buffered.Holder.Destroy();
            }
            data.DelayedEventsWithTarget.Clear();
        }
        if (!data.DelayedDelEvents.IsEmpty()) {
            for (const auto& [target, _] : data.DelayedDelEvents.Entries())
                if (target.IsAlive()) target.template Del<T>();
            data.DelayedDelEvents.Clear();
        }
    }

    static void Initialize() {
        State& state = Self();
        state._events.emplace();
        DelayedTypes::Subscribe(state, &Flush, &Dispose);
        state._hasBeenInitialized = true;
        state._cacheWorld = std::make_unique<EcsWorld>();
    }

    static WorldEvents* Find(const EcsWorld& world) {
        for (WorldEvents& events : *Self()._events)
            if (events.World == &world) return &events;
        return nullptr;
    }

    static DelayedEventsData& DataFor(EcsWorld& world) {
        if (WorldEvents* events = Find(world)) return events->Data;
        return Self()._events->emplace_back(Ref(world)).Data;
    }

    // Null for an entity already dead: what is meant for it is dropped.
    static DelayedEventsData* DataOf(Entity target, Where where) {
        if (target.IsNull()) throw Error({"An event was published to the null entity", where});
        return target.IsDead() ? nullptr : &DataFor(target.World());
    }

    // Drops what still waits for every world, undelivered.
    static void Dispose() {
        State& state = Self();
        state._events.reset();
        state._cacheWorld.reset();
        state._hasBeenInitialized = false;
    }
};

} // namespace dravelund

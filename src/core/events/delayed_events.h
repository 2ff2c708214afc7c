#pragma once

#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

#include <vector>

namespace dravelund {

// The delayed events of one type, for all worlds; see `Globals`. Each waiting value is a component on a holder entity
// in a private world, which gives it a fixed address and keeps this class free of templates.
class DelayedEvents : public Owner {
public:
    struct Operations {
        void (*Deliver)(Entity holder, Entity target);
        void (*Remove)(Entity target);
    };

    DelayedEvents();
    ~DelayedEvents() override;

    // Each type's queue is made on first use. Those of all the types that the program may delay are made at once here,
    // so that a rare event met late in a long session adds nothing then.
    static void Know(DelayedEvents& (*queue)());
    static void MakeAll();

    // These two return the holder to write the value to.
    Entity Enqueue(const Operations& operations, EcsWorld& targetWorld);
    Entity BufferFor(const Operations& operations, Entity target, std::source_location where);

    void MarkForRemoval(const Operations& operations, Entity target, std::source_location where);
    void UnmarkForRemoval(Entity target);
    bool IsMarkedForRemoval(Entity target) const;

private:
    struct Pending;
    struct DelayedEventsData;

    void Initialize(const Operations& operations);
    DelayedEventsData& DataFor(EcsWorld& world);
    Pending& PendingFor(Entity target, std::source_location where);
    void Flush(EcsWorld& targetWorld);
    void Dispose();

    bool _hasBeenInitialized = false;
    const Operations* _operations = nullptr;
    Ref<EcsWorld> _cacheWorld; // Where the waiting values are held, from the first delayed call to the disposal.
    std::vector<DelayedEventsData> _events;
    std::unique_ptr<Pending> _forTheDead;
};

} // namespace dravelund

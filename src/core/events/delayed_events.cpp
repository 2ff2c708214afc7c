#include "core/events/delayed_events.h"

#include "core/events/globals_invoker.h"
#include "engine/base/error.h"
#include "engine/base/per_application.h"
#include "engine/ecs/world.h"

#include <bit>

namespace dravelund {
namespace {

// One private world holds the waiting values of every type.
EcsWorld& CacheWorld() {
    struct CacheWorld;
    return PerApplication<EcsWorld, CacheWorld>();
}

void Release(Entity holder) {
    if (holder.IsAlive()) holder.Destroy();
}

// Filled before main, and never changed after.
std::vector<DelayedEvents& (*)()>& Queues() {
    static std::vector<DelayedEvents& (*)()> queues;
    return queues;
}

} // namespace

// What waits for one entity.
struct DelayedEvents::Pending {
    Entity Target;
    Entity Holder;
    bool IsRemoval = false;
};

// What waits for one world.
struct DelayedEvents::DelayedEventsData {
    // The look-up is never cleared, so the place that it names is checked.
    std::optional<std::size_t> PlaceOf(Entity target) const {
        const auto index = static_cast<std::size_t>(target.Index());
        if (index >= PlaceByEntity.size()) return std::nullopt;
        const std::size_t place = PlaceByEntity[index];
        if (place >= Targeted.size() || Targeted[place].Target != target) return std::nullopt;
        return place;
    }

    Pending& FindOrAdd(Entity target) {
        if (const auto place = PlaceOf(target)) return Targeted[*place];
        const auto index = static_cast<std::size_t>(target.Index());
        if (index >= PlaceByEntity.size()) PlaceByEntity.resize(std::bit_ceil(index + 1));
        PlaceByEntity[index] = static_cast<unsigned>(Targeted.size());
        return Targeted.emplace_back(target);
    }

    void Clear() {
        for (Entity holder : Queue)
            Release(holder);
        for (const Pending& pending : Targeted)
            Release(pending.Holder);
        Queue.clear();
        Targeted.clear();
    }

    Ref<EcsWorld> World;
    std::vector<Entity> Queue;
    std::vector<Pending> Targeted;
    std::vector<unsigned> PlaceByEntity;
};

DelayedEvents::DelayedEvents() : _forTheDead(std::make_unique<Pending>()) {}

void DelayedEvents::Know(DelayedEvents& (*queue)()) {
    Queues().push_back(queue);
}

void DelayedEvents::MakeAll() {
    for (const auto queue : Queues())
        queue();
}

DelayedEvents::~DelayedEvents() = default;

Entity DelayedEvents::Enqueue(const Operations& operations, EcsWorld& targetWorld) {
    if (!targetWorld.IsAlive()) throw Error("An event was published to a destroyed world");
    Initialize(operations);
    return DataFor(targetWorld).Queue.emplace_back(_cacheWorld->NewEntity());
}

Entity DelayedEvents::BufferFor(const Operations& operations, Entity target, std::source_location where) {
    Initialize(operations);
    Pending& pending = PendingFor(target, where);
    if (pending.Holder.IsNull()) pending.Holder = _cacheWorld->NewEntity();
    return pending.Holder;
}

void DelayedEvents::MarkForRemoval(const Operations& operations, Entity target, std::source_location where) {
    Initialize(operations);
    PendingFor(target, where).IsRemoval = true;
}

void DelayedEvents::UnmarkForRemoval(Entity target) {
    for (DelayedEventsData& data : _events)
        if (const auto place = data.PlaceOf(target)) data.Targeted[*place].IsRemoval = false;
}

bool DelayedEvents::IsMarkedForRemoval(Entity target) const {
    for (const DelayedEventsData& data : _events)
        if (const auto place = data.PlaceOf(target)) return data.Targeted[*place].IsRemoval;
    return false;
}

void DelayedEvents::Initialize(const Operations& operations) {
    if (_hasBeenInitialized) return;
    _operations = &operations;
    _hasBeenInitialized = true;
    _cacheWorld = Ref(CacheWorld());
    GlobalsInvoker::OnRun().Subscribe(this, &DelayedEvents::Flush);
    GlobalsInvoker::OnDispose().Subscribe(this, &DelayedEvents::Dispose);
}

DelayedEvents::DelayedEventsData& DelayedEvents::DataFor(EcsWorld& world) {
    for (DelayedEventsData& data : _events)
        if (data.World == &world) return data;
    return _events.emplace_back(Ref(world));
}

DelayedEvents::Pending& DelayedEvents::PendingFor(Entity target, std::source_location where) {
    if (target.IsNull()) throw Error({"An event was published to the null entity", where});
    return target.IsDead() ? *_forTheDead : DataFor(target.World()).FindOrAdd(target);
}

void DelayedEvents::Flush(EcsWorld& targetWorld) {
    for (DelayedEventsData& data : _events) {
        if (data.World != &targetWorld) continue;
        for (Entity holder : data.Queue)
            _operations->Deliver(holder, targetWorld.NewEntity());
        for (const auto& [target, holder, isRemoval] : data.Targeted) {
            if (target.IsDead()) continue;
            if (!holder.IsNull()) _operations->Deliver(holder, target);
            if (isRemoval) _operations->Remove(target);
        }
        return data.Clear();
    }
}

void DelayedEvents::Dispose() {
    for (DelayedEventsData& data : std::exchange(_events, {}))
        data.Clear();
    Release(std::exchange(*_forTheDead, {}).Holder);
    _operations = nullptr;
    _cacheWorld = nullptr;
    _hasBeenInitialized = false;
}

} // namespace dravelund

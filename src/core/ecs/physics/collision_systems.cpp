/*
 * Carries contacts from the collider circles to the listeners. `CollisionSystem` copies the
 * colliders of each quadrant into a free job, and `FinalizeCollisionSystem` waits for the jobs,
 * writes their pairs into the containers and merges the contacts of children into their parent,
 * whose enter, stay and exit sets it derives from the stay set of the frame before.
 * `InvokeCollisionEventsSystem` hands those sets to the listeners. The list of filled containers
 * links the frames: the clearing system works through it, and has to run after the sets were read
 * and before new contacts come in.
 */
#include "core/ecs/physics/collision_systems.h"

#include "engine/ecs/world.h"

#include <algorithm>

namespace dravelund {
namespace {

// Until the last line the stay set holds the contacts of the frame before, so both loops must come
// ahead of the assignment. With {A, B} before and {B, C} now, C enters, A exits if it is alive,
// and the stay set becomes {B, C}.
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
        // The index counts frames since the collider was last on. With a rate of 3 and an index of
        // 0, it is off, off, on, and then starts over; colliders with different indices take their
        // turns in different frames.
        collider.Enabled = ++phase.CurrentSwitchIdx >= PhysicsPerformance::DEFAULT_SWITCH_COLLIDER_RATE;
        if (collider.Enabled) phase.CurrentSwitchIdx = 0;
    }
}

// A container that was emptied since, or whose entity died, holds nothing more to forget.
void ClearOnEnterOnExitCollisionSystem::Run() {
    for (Entity entity : *_filled) {
        auto* container = entity.IsAlive() ? entity.TryGet<CollisionContainer>() : nullptr;
        if (!container) continue;
        // The stay set is kept, because `UpdateTransitions` needs it to tell which of the next
        // contacts are new.
        container->ThisFrameCollisions.Clear();
        container->OnTriggerEnterCollisions.Clear();
        container->OnTriggerExitCollisions.Clear();
    }
    _filled->clear();
}

void CollisionSystem::Run() {
    FilterByHitLayers(RLayer::ProjectileLayer);
    for (const auto& [main, others] : _sides)
        DetectionNtoN(main, others);
}

void CollisionSystem::FilterByHitLayers(RLayer mainLayer) {
    _records.clear();
    // The table of sides refers to these records by index, so it is only good until the next
    // refill.
    for (auto [entity, collider, item, position] : _colliders)
        _records.push_back({entity, &position, &collider, &item});
    QuadrantSystem::FilterByHitLayers(
        static_cast<int>(_records.size()), [this](int index) { return _records[index].Item; },
        [this](int index) -> const ColliderComponent& { return *_records[index].Collider; }, mainLayer, _sides);
}

void CollisionSystem::DetectionNtoN(std::span<const int> main, std::span<const int> others) {
    const int count = static_cast<int>(main.size());
    const int othersCount = static_cast<int>(others.size());
    if (count == 0 || othersCount == 0) return;
    JobData& job = FreeJob();
    // Marked even if the job is run on this thread below: otherwise the next quadrant would be
    // given the same job, and `FinalizeCollisionSystem` would pass over its pairs.
    job.IsRunning = true;
    job.Prepare(count, othersCount);
    for (int k = 0; k < count; ++k) {
        const Record& record = _records[main[k]];
        job.PositionsM[k] = record.Position->Position();
        job.CollidersM[k] = *record.Collider;
        job.CollisionContainers.push_back(record.Handle);
    }
    float largestRadius = 0;
    for (int j = 0; j < othersCount; ++j) {
        const Record& record = _records[others[j]];
        job.PositionsC[j] = record.Position->Position();
        job.CollidersC[j] = *record.Collider;
        // The quick block test relies on this bound; if it were too small, overlaps would be
        // missed.
        largestRadius = std::max(largestRadius, std::abs(record.Collider->Radius));
        job.EntitiesC[j] = {record.Handle.Index(), record.Handle.Generation()};
    }
    // Filled in after `Prepare`, which may replace the buffers referred to here. They can be
    // longer than this quadrant needs, hence the explicit count.
    job.Job = {.OthersCount = othersCount,
               .LargestOtherRadius = largestRadius,
               .PositionsM = job.PositionsM,
               .PositionsC = job.PositionsC,
               .CollidersM = job.CollidersM,
               .CollidersC = job.CollidersC,
               .EntitiesC = job.EntitiesC,
               .Pairs = &job.CollisionHashmapM};
    // 100 by 200 colliders make 20,000 pairs and go to the workers; 100 by 199 are tested right
    // here.
    if (count * othersCount >= PairsWorthThreads) return job.JobHandle.Schedule(count);
    for (int k = 0; k < count; ++k)
        job.Job.Execute(k);
}

JobData& CollisionSystem::FreeJob() {
    const auto free = std::ranges::find_if(Jobs, [](const auto& job) { return !job->IsRunning; });
    if (free != Jobs.end()) return **free;
    // The list owns its jobs through pointers, so those already handed out stay where they are
    // when it grows.
    return *Jobs.emplace_back(std::make_unique<JobData>());
}

void FinalizeCollisionSystem::Run() {
    for (const auto& job : CollisionSystem::Jobs)
        if (job->IsRunning) Complete(*job);

    // A parent's children may have been in different jobs, so gathering waits until all jobs are
    // collected. Parents without contacts are updated too, since that is when their last ones
    // exit.
    for (auto [entity, container] : _parents) {
        if (container.ChildColliders.empty()) continue;
        GatherFromChildren(container);
        UpdateTransitions(container);
        _filled->push_back(entity);
    }
}

// Only the motion systems have run since the colliders were copied, so the main side still lives unless an update
// failed half-way; an entity of the other side is looked up by its generation.
void FinalizeCollisionSystem::Complete(JobData& job) {
    // The workers write the pairs, which may be read only from here on.
    job.JobHandle.Complete();
    job.IsRunning = false;
    const EcsWorld& world = World();
    // The position in this list is also the key of the pairs, as `DetectionNtoN` filled both in
    // the same order.
    for (int k = 0; k < std::ssize(job.CollisionContainers); ++k) {
        const Entity entity = job.CollisionContainers[k];
        if (entity.IsDead()) continue;
        auto& container = entity.Get<CollisionContainer>();
        _gathered.clear();
        for (const auto [index, generation] : job.CollisionHashmapM.Values(k))
            if (const Entity other = world.EntityOf(index, generation); other.IsAlive()) _gathered.push_back(other);
        if (_gathered.empty()) continue;
        container.ThisFrameCollisions.AddAll(_gathered);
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
    // Added as one batch, so the set is sorted once, and an entity touched by two children is kept
    // once.
    container.ThisFrameCollisions.AddAll(_gathered);
}

void InvokeCollisionEventsSystem::Run() {
    for (auto [entity, container, listeners] : _listening) {
        // A contact that began in this frame reaches the enter listeners first and then the stay
        // listeners, as it is in both sets.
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

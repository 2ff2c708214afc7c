#pragma once

#include "core/ecs/physics/collider_components.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"
#include "engine/jobs/parallel_for.h"

#include <span>
#include <vector>

namespace dravelund {

// An entity of the game world by slot and generation: what a worker may hold of one, as it can't ask the world.
struct EcsEntityIdGen {
    int EntityId = 0;
    int Gen = 0;
};

// The contacts of one quadrant's job: a multi-map from a main-side index to the other-side entities it touched, in
// the order they were found. Each key has a row of its own, so the items of a job write it apart, without a lock.
class CollisionPairMap {
public:
    explicit CollisionPairMap(int capacity) : _pairs(capacity) {}

    int Capacity() const { return static_cast<int>(_pairs.size()); }
    // Empties it, for `keys` keys with up to `valuesPerKey` values each; it is recreated only when it must grow.
    void Reset(int keys, int valuesPerKey);
    // Only the item of that key writes under it.
    void Add(int key, EcsEntityIdGen value) { _pairs[Row(key) + _counts[key]++] = value; }
    std::span<const EcsEntityIdGen> Values(int key) const { return {_pairs.data() + Row(key), _counts[key]}; }

private:
    std::size_t Row(int key) const { return static_cast<std::size_t>(key) * _valuesPerKey; }

    std::vector<EcsEntityIdGen> _pairs;
    std::vector<std::size_t> _counts; // by key
    std::size_t _valuesPerKey = 0;
};

// Tests one main-side collider, item k, against every other-side collider of its quadrant, on the copies only.
struct DetectCircleCollision {
    void Execute(int k) const;

    int OthersCount = 0;
    float LargestOtherRadius = 0; // by magnitude, to pass over a block of others at once
    std::span<const Vec2> PositionsM, PositionsC;
    std::span<const ColliderComponent> CollidersM, CollidersC;
    std::span<const EcsEntityIdGen> EntitiesC;
    CollisionPairMap* Pairs = nullptr;
};

// What one quadrant's job works on. Its buffers live from frame to frame, and the main thread keeps off them while
// the job runs.
struct JobData {
    static constexpr int InitialLength = 50;
    static constexpr int GrowthStep = 25;

    JobData() = default;
    JobData(const JobData&) = delete;
    JobData& operator=(const JobData&) = delete;

    // Room for `count` main-side and `othersCount` other-side colliders, and an empty pair map for them all.
    void Prepare(int count, int othersCount);

    DetectCircleCollision Job;
    ParallelFor JobHandle{[this](int k) { Job.Execute(k); }};
    bool IsRunning = false;
    std::vector<Entity> CollisionContainers; // main-side entity k is job item k
    std::vector<Vec2> PositionsM = std::vector<Vec2>(InitialLength);
    std::vector<ColliderComponent> CollidersM = std::vector<ColliderComponent>(InitialLength);
    CollisionPairMap CollisionHashmapM{InitialLength};
    std::vector<Vec2> PositionsC = std::vector<Vec2>(InitialLength);
    std::vector<ColliderComponent> CollidersC = std::vector<ColliderComponent>(InitialLength);
    std::vector<EcsEntityIdGen> EntitiesC = std::vector<EcsEntityIdGen>(InitialLength);
};

} // namespace dravelund

#pragma once

#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/narrow_phase.h"
#include "core/ecs/physics/quadrant_system.h"

#include <array>
#include <memory>

namespace dravelund {

// Sets up which layers meet before the world's first frame.
class PhysicsModuleStartupSystem : public System {
public:
    void PreInit() override { RPhysicsLayers::Initialize(); }
};

// Drops the layers' matrix once every system of the world is gone.
class PhysicsModuleCleanUpSystem : public System {
public:
    void PostDestroy() override { RPhysicsLayers::Dispose(); }
};

// Once there has been a crowd, keeps each of its colliders on in one frame of three only, for the rest of the run.
class SwitchColliderOverTimeSystem : public System {
public:
    static constexpr int MIN_ENTITIES_TO_ENABLE = 25;

    void Run() override;

private:
    bool _isEnabled = false;
    Filter<SwitchColliderOverTimeComponent, ColliderComponent> _crowd{World()};
};

// The entities whose contact sets a frame filled: in the next, only these have any to forget.
using FilledContainers = std::vector<Entity>;

// Forgets what held for the last frame only.
class ClearOnEnterOnExitCollisionSystem : public System {
public:
    explicit ClearOnEnterOnExitCollisionSystem(std::shared_ptr<FilledContainers> filled) : _filled(std::move(filled)) {}

    void Run() override;

private:
    std::shared_ptr<FilledContainers> _filled;
};

// Starts the narrow phase: a job for each quadrant with colliders of both sides, on copies of them, which works while
// the motion systems run.
class CollisionSystem : public System {
public:
    using Colliders = Filter<ColliderComponent, QuadrantItem, PositionComponent>;

    // With fewer pairs than this in a quadrant, waking the workers takes longer than the tests.
    static constexpr int PairsWorthThreads = 20'000;

    // Reused from frame to frame, and from world to world until the systems of one are destroyed.
    static inline std::vector<std::unique_ptr<JobData>> Jobs;

    void Run() override;
    void Destroy() override { Jobs.clear(); }

private:
    struct Record {
        Entity Handle;
        const PositionComponent* Position;
        const ColliderComponent* Collider;
        const QuadrantItem* Item;
    };

    void FilterByHitLayers(RLayer mainLayer);
    void DetectionNtoN(std::span<const int> main, std::span<const int> others);
    static JobData& FreeJob();

    Colliders _colliders{World()};
    std::vector<Record> _records;
    // For each quadrant, the indices in `_records` of either side.
    QuadrantSystem::HitLayerTable _sides;
};

// Collects the narrow phase's contacts, gathers those of child colliders on their parent, and tells which began and
// which ended.
class FinalizeCollisionSystem : public System {
public:
    explicit FinalizeCollisionSystem(std::shared_ptr<FilledContainers> filled) : _filled(std::move(filled)) {}

    void Run() override;

private:
    void Complete(JobData& job);
    void GatherFromChildren(CollisionContainer& container);

    std::shared_ptr<FilledContainers> _filled;
    std::vector<Entity> _gathered;
    Filter<CollisionContainer, HasChildCollidersTag> _parents{World()};
};

class InvokeCollisionEventsSystem : public System {
public:
    void Run() override;

private:
    void Invoke(Entity entity, const CollisionListenersContainer::CollisionDelegate& listeners,
                const EntitySet& others);

    std::vector<Entity> _others;
    Filter<CollisionContainer, CollisionListenersContainer> _listening{World()};
};

} // namespace dravelund

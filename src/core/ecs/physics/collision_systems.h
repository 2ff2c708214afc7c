#pragma once

#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/narrow_phase.h"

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

// Starts the narrow phase, which works while the motion systems run.
class CollisionSystem : public System {
public:
    explicit CollisionSystem(std::shared_ptr<NarrowPhase> narrowPhase) : _narrowPhase(std::move(narrowPhase)) {}

    void Run() override { _narrowPhase->Schedule(_colliders); }

private:
    std::shared_ptr<NarrowPhase> _narrowPhase;
    NarrowPhase::Colliders _colliders{World()};
};

// Collects the narrow phase's contacts, gathers those of child colliders on their parent, and tells which began and
// which ended.
class FinalizeCollisionSystem : public System {
public:
    FinalizeCollisionSystem(std::shared_ptr<NarrowPhase> narrowPhase, std::shared_ptr<FilledContainers> filled)
        : _narrowPhase(std::move(narrowPhase)), _filled(std::move(filled)) {}

    void Run() override;

private:
    void GatherFromChildren(CollisionContainer& container);

    std::shared_ptr<NarrowPhase> _narrowPhase;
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

#include "core/ecs/destruction/destruction_module.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/ref_component.h"
#include "core/utils/pool_container.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace dravelund {
namespace {

class EntityHierarchyDestructionSystem : public System {
public:
    void Run() override {
        for (auto [entity, parent] : _parents)
            DestroyHierarchy(parent);
        for (auto [entity, child] : _children)
            LeaveParent(entity, child);
    }

private:
    Filter<DestroyEntityEvent, ParentComponent> _parents{World()};
    Filter<DestroyEntityEvent, ChildComponent> _children{World()};
};

class DestroyGameObjectOnEntityDestructionSystem : public System {
public:
    void Run() override {
        for (auto [entity, object] : _doomed)
            if (object.Reference) object.Reference->Destroy();
    }

private:
    Filter<DestroyEntityEvent, RefComponent<GameObject>, DestroyGameObjectOnEntityDestructionTag> _doomed{World()};
};

// A failure must not hold up the module, or the next update would return the other objects a second time.
class ReturnToPullOnEntityDestructionSystem : public System {
public:
    void Run() override {
        for (auto [entity, object, home] : _doomed)
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses the bindings that a lambda captures.
            Guarded([&] { home.PoolContainer->Put(object.Reference); });
    }

private:
    Filter<DestroyEntityEvent, RefComponent<IPoolObject>, ReturnToPullOnEntityDestructionComponent> _doomed{World()};
};

class CollisionCleanupOnEntityDestruction : public System {
public:
    void Run() override {
        for (auto [entity, child, collider] : _doomed) {
            auto* container = child.Parent.IsAlive() ? child.Parent.TryGet<CollisionContainer>() : nullptr;
            if (container) std::erase(container->ChildColliders, entity);
        }
    }

private:
    Filter<DestroyEntityEvent, ChildComponent, ColliderComponent> _doomed{World()};
};

class RunOnDestroyCallbackSystem : public System {
public:
    void Run() override {
        for (auto [entity, callbacks] : _doomed)
            callbacks.Callback().Raise();
    }

private:
    Filter<DestroyEntityEvent, OnDestroyCallback> _doomed{World()};
};

// This includes the entities that a callback has just marked, which skip the steps above.
class EntityDestructionSystem : public System {
public:
    void Run() override {
        for (Entity entity : _doomed)
            entity.Destroy();
    }

private:
    Filter<DestroyEntityEvent> _doomed{World()};
};

} // namespace

void EntityDestructionModule::InjectSystems(SystemList& systems) const {
    systems.Add<EntityHierarchyDestructionSystem>()
        .Add<DestroyGameObjectOnEntityDestructionSystem>()
        .Add<ReturnToPullOnEntityDestructionSystem>()
        .Add<CollisionCleanupOnEntityDestruction>()
        .Add<RunOnDestroyCallbackSystem>()
        .Add<EntityDestructionSystem>();
}

// When an update fails before this module, the marks stay for the next one.
void EntityDestructionModule::InjectEvents(SystemList& systems) const {
    systems.OneFrame<DestroyEntityEvent>(AfterFailure::Keep);
}

} // namespace dravelund

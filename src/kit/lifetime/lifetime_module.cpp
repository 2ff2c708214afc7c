/*
 * Has entities destroyed once their time is up. In each frame one system adds the frame's delta to
 * the lifetimes of marked entities in view, then the other takes it from every lifetime, so those
 * in view come out even.
 */
#include "kit/lifetime/lifetime_module.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "kit/camera/camera_controller.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

namespace {

// Gives in advance what the next system takes.
class HandleLifetimeComponentsInsideFOVSystem : public System {
public:
    void Run() override {
        if (_entities.IsEmpty()) return;
        const CameraController& view = CameraController::GetInstance();
        const float delta = Time::Delta();
        for (auto [entity, position, lifetime] : _entities)
            if (view.IsInsideFOV(position.Position())) lifetime.Lifetime += delta;
    }

private:
    Filter<PositionComponent, LifetimeComponent, StopLifetimeTickInsideFOVComponent> _entities{World()};
};

class LifetimeSystem : public System {
public:
    void Run() override {
        const float delta = Time::Delta();
        for (auto [entity, lifetime] : _entities) {
            lifetime.Lifetime -= delta;
            if (lifetime.Lifetime <= 0) Globals<DestroyEntityEvent>::PublishDelayed(entity);
        }
    }

private:
    Filter<LifetimeComponent> _entities{World()};
};

} // namespace

void EntityLifetimeModuleInjector::InjectSystems(SystemList& systems) const {
    // The order matters: with 0.01 left and a delta of 0.016, an entity in view goes to 0.026 and
    // back to 0.01; the other way round it would reach -0.006 and be destroyed.
    systems.Add<HandleLifetimeComponentsInsideFOVSystem>().Add<LifetimeSystem>();
}

} // namespace dravelund

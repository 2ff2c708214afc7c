#pragma once

#include "core/ecs/world_provider.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dravelund {

// Gives its scene object an entity: a new one each time it is enabled, as soon as the game world has started.
// The entity is marked for destruction when the component is disabled or destroyed.
class GameEntity : public Component {
public:
    struct GameEntityTag {};

    void Describe(Fields& fields) override;

    Entity GetEntity() const { return _entity; }
    // Whether it has an entity that it has not given up.
    bool IsBound() const { return !_wasGivenUp && _entity.IsAlive(); }

    // The entity itself goes in the game world's next update.
    void DestroyEntity();

    Event<> OnDestroyEntity;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DestroyEntity(); }

private:
    Routine Bind();

    WorldProvider::WorldEnum _worldEnum = WorldProvider::WorldEnum::GameWorld;
    Entity _entity;
    bool _wasGivenUp = false;
    Owner _binding;
};

} // namespace dravelund

#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace dravelund {

class GameEntity;

// A scene component that writes components onto the entity of the `GameEntity` on the same object. Each time it is
// enabled it stops its routines, waits for that entity and sets it up. An override of a hook calls the one here.
class BaseEntityComponent : public Component {
public:
    // Null when the object has no `GameEntity`.
    Entity GetEntity() const;
    // From the set-up until the entity is given up.
    bool Initialized() const { return _initialized; }

    virtual void SetupEntity(Entity entity) = 0;
    virtual void OnDestroyEntity() { _initialized = false; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine SetUpWhenBound();

    Ref<GameEntity> _entity;
    bool _initialized = false;
};

} // namespace dravelund

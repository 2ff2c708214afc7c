#pragma once

#include "core/ecs/base_entity_component.h"

namespace dravelund {

// Gives the object's entity a position and a scale, and ties the two together: as a rule the entity moves the object.
class TransformComponentProvider : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;

private:
    bool _entityUpdatesTransform = true;
    float _depthOffset = 0;
};

} // namespace dravelund

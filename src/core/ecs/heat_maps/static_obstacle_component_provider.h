#pragma once

#include "core/ecs/base_entity_component.h"
#include "core/ecs/heat_maps/heat_map_components.h"

namespace dravelund {

// Marks the object's entity on the obstacle map. The entity also needs a position.
class StaticObstacleComponentProvider : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;

private:
    HeatMapEntityComponent _colliderSettings;
};

} // namespace dravelund

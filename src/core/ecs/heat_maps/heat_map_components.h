#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {
namespace engine {
class Fields;
}

// How many cells the entity's mark reaches to each side of the one that it stands in.
struct HeatMapEntityComponent {
    void Describe(Fields& fields);

    int Width = 0;
    int Height = 0;
};

// The map that the entity is marked on.
struct GroundHeatMapEntityTag {};
struct AirHeatMapEntityTag {};
struct ObstacleMapEntityTag {};

// One-frame: obstacles have come or gone, or the field has moved.
struct UpdateObstacleMapEvent {};

} // namespace dravelund

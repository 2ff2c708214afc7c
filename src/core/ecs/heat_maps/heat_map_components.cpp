/*
 * Describes the mark's reach as two content fields, each bounded between 0 and 1000 cells.
 */
#include "core/ecs/heat_maps/heat_map_components.h"

#include "engine/content/fields.h"

namespace dravelund {

void HeatMapEntityComponent::Describe(Fields& fields) {
    constexpr int BeyondAnyMap = 1000;
    fields("width", Width).Between(0, BeyondAnyMap);
    fields("height", Height).Between(0, BeyondAnyMap);
}

} // namespace dravelund

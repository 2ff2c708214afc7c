#include "core/ecs/physics/collider_components.h"

#include "engine/content/fields.h"

namespace dravelund {

void ColliderComponent::Describe(Fields& fields) {
    fields("radius", Radius).AtLeast(0);
    fields("offset", Offset);
    fields("layer", Layer);
}

} // namespace dravelund

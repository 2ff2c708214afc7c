/*
 * Gives a facing as a unit vector, and raises the turn event only for a real change.
 */
#include "core/ecs/transforms/transform_components.h"

#include "engine/base/error.h"

namespace dravelund {

Vec2 FacingDirectionComponent::DirectionToFloat2(dravelund::FacingDirection dir) {
    switch (dir) {
    case FacingDirection::Right: return {1, 0};
    case FacingDirection::Left: return {-1, 0};
    }
    // Reached only by a number outside the enum, as a cast can make.
    throw Error("{0} is out of range: {1}", "dir", static_cast<int>(dir));
}

void FacingDirectionComponent::SetFacingDirection(Entity entity, dravelund::FacingDirection newDirection) {
    // Setting the direction it already has adds no event.
    if (std::exchange(_facingDirection, newDirection) != newDirection) entity.Get<UpdateFacingDirectionEvent>();
}

} // namespace dravelund

/*
 * Describes a collider's content fields and holds the table of which layer learns of touching
 * which. Lookups answer false until Initialize has filled the table, and again after Dispose.
 */
#include "core/ecs/physics/collider_components.h"

#include "engine/base/per_application.h"
#include "engine/content/fields.h"

namespace dravelund {

void ColliderComponent::Describe(Fields& fields) {
    fields("radius", Radius).AtLeast(0);
    fields("offset", Offset);
    fields("layer", Layer);
}

void RPhysicsLayers::Initialize() {
    auto& matrix = Current()._collisionMatrix;
    matrix = {};
    // The order of the pair matters: this sets index 1 * 2 + 0 = 2, while the reverse pair, index
    // 1, stays false.
    matrix[GetMatrixIndex(RLayer::ProjectileLayer, RLayer::DefaultLayer)] = true;
}

void RPhysicsLayers::Dispose() {
    Current()._collisionMatrix = {};
}

bool RPhysicsLayers::DoLayersCollide(RLayer tested, RLayer other) {
    const int index = GetMatrixIndex(tested, other);
    return index >= 0 && index < LayersCount * LayersCount && Current()._collisionMatrix[index];
}

RPhysicsLayers& RPhysicsLayers::Current() {
    return PerApplication<RPhysicsLayers>();
}

} // namespace dravelund

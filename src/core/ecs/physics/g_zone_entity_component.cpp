/*
 * Makes an entity a push zone: setup creates the pack's colliders on it and then writes a
 * `GZoneComponent` built from the fields. Later calls change the component of a living entity, and
 * `SetupGZone` the fields as well.
 */
#include "core/ecs/physics/g_zone_entity_component.h"

#include "core/ecs/physics/collider_pack.h"
#include "engine/scene/template.h"

namespace dravelund {

void GZoneEntityComponent::Describe(Fields& fields) {
    fields("gForce", _gForce);
    fields("duration", _duration).AtLeast(0);
    fields("easing", _easing);
    fields("collisionType", _collisionType);
    fields("zone", _zone).Required();
    fields("team", _team);
}

void GZoneEntityComponent::SetupEntity(Entity entity) {
    _zone->CreateColliders(entity, 1);
    // Hands the fields their own values, which leaves them as they are and writes the component.
    SetupGZone(_team, _gForce, _duration, _easing, _collisionType);
}

void GZoneEntityComponent::OnDestroyEntity() {
    BaseEntityComponent::OnDestroyEntity();
    if (_zone) _zone->ForgetColliders();
}

void GZoneEntityComponent::SetupGZone(TeamEnum team, float force, float duration, Easing easing,
                                      CollisionType collisionType) {
    _team = team;
    _gForce = force;
    _duration = duration;
    _easing = easing;
    _collisionType = collisionType;
    if (GetEntity().IsAlive()) GetEntity().Set(Settings());
}

void GZoneEntityComponent::SetForce(float force) {
    // Relies on the component that `SetupGZone` has set before.
    if (GetEntity().IsAlive()) GetEntity().Get<GZoneComponent>().Force = force;
}

GZoneComponent GZoneEntityComponent::Settings() const {
    return {_gForce, _easing, _duration, _team, _collisionType};
}

const std::vector<Entity>& GZoneEntityComponent::GZoneColliders() const {
    return _zone->ActiveColliders();
}

} // namespace dravelund

#include "core/ecs/physics/g_zone_entity_component.h"

#include "core/ecs/physics/collider_pack.h"
#include "engine/scene/template.h"

namespace dravelund {

void GZoneEntityComponent::Describe(Fields& fields) {
    fields("gForce", _settings.Force);
    fields("duration", _settings.Duration).AtLeast(0);
    fields("easing", _settings.Easing);
    fields("collisionType", _settings.CollisionType);
    fields("zone", _zone).Required();
    fields("team", _settings.SelfTeam);
}

void GZoneEntityComponent::SetupEntity(Entity entity) {
    _zone->CreateColliders(entity);
    entity.Set(_settings);
}

void GZoneEntityComponent::OnDestroyEntity() {
    BaseEntityComponent::OnDestroyEntity();
    if (_zone) _zone->ForgetColliders();
}

void GZoneEntityComponent::SetupGZone(TeamEnum team, float force, float duration, Easing easing,
                                      CollisionType collisionType) {
    _settings = {force, easing, duration, team, collisionType};
    if (GetEntity().IsAlive()) GetEntity().Set(_settings);
}

void GZoneEntityComponent::SetForce(float force) {
    if (GetEntity().IsAlive()) GetEntity().Get<GZoneComponent>().Force = force;
}

const std::vector<Entity>& GZoneEntityComponent::GZoneColliders() const {
    return _zone->ActiveColliders();
}

} // namespace dravelund

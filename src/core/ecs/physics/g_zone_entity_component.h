#pragma once

#include "core/ecs/base_entity_component.h"
#include "core/ecs/physics/motion_components.h"

namespace dravelund {

class ColliderPack;

// Makes the object's entity a zone that pushes or pulls whoever touches the colliders of a pack.
class GZoneEntityComponent : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;
    void OnDestroyEntity() override;

    // Holds for the present entity and for later ones.
    void SetupGZone(TeamEnum team, float force, float duration, Easing easing, CollisionType collisionType);
    // Holds for the present entity only.
    void SetForce(float force);

    const std::vector<Entity>& GZoneColliders() const;

private:
    GZoneComponent Settings() const;

    float _gForce = 2;
    float _duration = 0.3f;
    Easing _easing = Easing::None;
    CollisionType _collisionType = CollisionType::OnEnter;
    Ref<ColliderPack> _zone;
    TeamEnum _team = TeamEnum::Neutral;
};

} // namespace dravelund

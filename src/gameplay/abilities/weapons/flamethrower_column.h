#pragma once

#include "core/ecs/base_entity_component.h"
#include "engine/content/asset.h"

namespace dravelund {

class FlamethrowerWeaponLogic;

// A turning column of a scene that breathes streams of fire, one after another, outside the ability system.
class FlamethrowerColumnEntityComponent : public BaseEntityComponent {
public:
    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;
    void OnDestroyEntity() override;

private:
    Routine Breathe(Entity entity);

    AssetRef<FlamethrowerWeaponLogic> _flamethrowerLogic;
    float _rotationSpeed = 15; // degrees a second
};

} // namespace dravelund

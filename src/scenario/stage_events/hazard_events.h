#pragma once

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/instance_counter.h"
#include "engine/ecs/entity.h"
#include "scenario/stage_events/stage_event.h"

#include <memory>

namespace dravelund {

class CameraShakingConfig;
class FallingObjectWeaponLogic;
class MapData;

// Objects fall around the hero at a steady rate, no more of them alive at once than its count.
class FallingObjectsEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override;

    int Alive() const { return _fallingObjectCounter->TotalCount(); }

private:
    int _projectileCount = 1;
    float _minSpawnRate = 1; // Seconds between spawns.
    float _spawnRadius = 0;
    AssetRef<FallingObjectWeaponLogic> _fallingObjectWeaponLogic;

    // Shared with the destroy callbacks of the objects, which may outlive the event.
    std::shared_ptr<InstanceCounter> _fallingObjectCounter = std::make_shared<InstanceCounter>();
    RateComponent _spawnRateComponent;
    Entity _eventEntity;
};

// Puts another map under the hero, with a shake of the camera.
class ChangeMapEvent : public BaseStageEvent {
public:
    void Describe(Fields& fields) override;
    void StartEvent() override;

private:
    Routine ChangeMap();

    AssetRef<MapData> _newMap;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
};

} // namespace dravelund

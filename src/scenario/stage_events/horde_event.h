#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/ecs/filter.h"
#include "scenario/stage_events/stage_event.h"

#include <memory>
#include <vector>

namespace dravelund {

class BaseNotificationData;
class EnemiesContainer;
class EnemyData;

// Floods the field with one kind of enemy: a batch a second tops the horde up towards its target, from just outside
// the view. Give it a duration limit: nothing else ends it.
class HordeEvent : public BaseStageEvent {
public:
    static constexpr float _spawnCooldownTime = 1; // Seconds between batches.

    void Describe(Fields& fields) override;
    void StartEvent() override;
    void UpdateEvent() override;
    void StopEvent() override;

    // How many a batch spawns when the horde has this many.
    int BatchSize(int alive) const;

private:
    Routine SpawnBatch();

    std::vector<AssetRef<EnemiesContainer>> _enemiesContainers;
    int _targetCount = 250;
    int _spawnRate = 25;
    bool _pauseScenarioWaves = true;
    bool _spawnInGroups = false;
    AssetRef<BaseNotificationData> _notification;

    // The horde's members in the game world, from the start. Shared, since the event is copied for each start.
    std::shared_ptr<const Filter<HordeEntityTag>> _filter;
    RateComponent _spawnCooldown;
    AssetRef<EnemyData> _randomEnemy;
};

} // namespace dravelund

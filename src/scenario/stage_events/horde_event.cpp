/*
 * Keeps a horde topped up by asking the scenario world for enemies. The start draws the enemy and
 * sets up a filter over tagged ones; each update that finds the cooldown over starts a batch
 * routine. A batch reads the filter once, and the tag set on each spawn is what later batches
 * count.
 */
#include "scenario/stage_events/horde_event.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/combat/run_events.h"
#include "kit/camera/camera_controller.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/notification_data.h"

#include <algorithm>

namespace dravelund {

void HordeEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("enemiesContainers", _enemiesContainers).NotEmpty();
    fields("targetCount", _targetCount).AtLeast(0);
    fields("spawnRate", _spawnRate).AtLeast(0);
    fields("pauseScenarioWaves", _pauseScenarioWaves);
    fields("spawnInGroups", _spawnInGroups);
    fields("notification", _notification);
    fields.Check([this] { return LimitDuration() && Duration() > 0; }, MustEndByTime);
}

void HordeEvent::StartEvent() {
    if (_notification)
        Globals<ShowNotificationEvent>::PublishDelayed(Run().Worlds.GuiWorld(), {_notification->Share()});
    _spawnCooldown = {_spawnCooldownTime, 0};
    _spawnCooldown.Reset(Run().Clock.TotalTime());
    _filter = std::make_shared<const Filter<HordeEntityTag>>(Run().Worlds.GameWorld());
    // A container is drawn first, then one of its enemies, once for each start, so its batches
    // share one kind.
    _randomEnemy = SampleOne(SampleOne(_enemiesContainers)->Enemies());
    if (_pauseScenarioWaves) StageEventUtils::PauseEnemyWavesSpawn(Run().Worlds);
}

void HordeEvent::UpdateEvent() {
    const float now = Run().Clock.TotalTime();
    if (!_spawnCooldown.CanInvoke(now)) return;
    _spawnCooldown.Reset(now);
    Run().Routines.StartRoutine(SpawnBatch());
}

void HordeEvent::StopEvent() {
    if (_pauseScenarioWaves) StageEventUtils::ResumeEnemyWavesSpawn(Run().Worlds);
}

int HordeEvent::BatchSize(int alive) const {
    // With a target of 250 and a rate of 25, 240 alive give 10 and 260 give 0. The inner max keeps
    // the upper bound from falling below 0, as std::clamp needs.
    return std::clamp(_spawnRate, 0, std::max(0, _targetCount - alive));
}

Routine HordeEvent::SpawnBatch() {
    // Members are read again after each wait, when the event may have stopped.
    const std::shared_ptr<BaseStageEvent> keep = KeepAlive();
    const CameraController& camera = Run().Camera;
    const Vec2 groupPosition = camera.GetRandomPositionOutsideOfScreenView();
    const int spawnAmount = BatchSize(_filter ? _filter->Count() : 0);
    // Spreads the batch over about a second: 25 enemies come 0.04 s apart. The max avoids dividing
    // by zero when the horde is full.
    const float delay = 1.f / static_cast<float>(std::max(spawnAmount, 1));
    for (int index = 0; index < spawnAmount; ++index) {
        const Vec2 position = _spawnInGroups ? groupPosition : camera.GetRandomPositionOutsideOfScreenView();
        // Delayed, because the first one is asked for within the stage events' update, after the spawns were handled.
        Globals<SpawnEnemyEvent>::PublishDelayed(
            Run().Worlds.ScenarioWorld(),
            {.EnemyData = _randomEnemy, .Count = 1, .SpawnPositions = {position}, .SpawnCallback = [](Entity enemy) {
                 enemy.Get<HordeEntityTag>();
             }});
        co_await TimeTracker::WaitForSeconds(delay);
    }
}

} // namespace dravelund

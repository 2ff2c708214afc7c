#include "scenario/stage_events/boss_events.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/health/health_components.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/post_processing/screen_effects.h"
#include "scenario/scenario_events.h"
#include "ui/run/gui_events.h"
#include "ui/run/notifications/notification_data.h"

#include <algorithm>

namespace dravelund {
namespace {

void DimTo(float power, float seconds) {
    if (BlackWhiteVfxController::Exists()) BlackWhiteVfxController::GetInstance().DimTo(power, seconds);
}

} // namespace

void BossEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("bossData", _bossData).Required();
    fields("notification", _notification);
    fields("useBlackAndWhiteEffect", _useBlackAndWhiteEffect);
    fields("stopEnemiesSpawn", _stopEnemiesSpawn);
}

void BossEvent::StartEvent() {
    if (_stopEnemiesSpawn) StageEventUtils::PauseEnemyWavesSpawn();
    SpawnBoss();
    StageEventUtils::StopAndDestroyAllQuests();
}

Vec2 BossEvent::GetSpawnPosition() {
    return CameraController::GetInstance().GetRandomPositionOutsideOfScreenView();
}

void BossEvent::SpawnBoss() {
    EcsWorld& scenario = WorldProvider::ScenarioWorld();
    // The copy lives as long as the boss may still call back into it.
    Globals<SpawnEnemyEvent>::PublishDelayed(scenario, {.EnemyData = _bossData, .Count = 1,
                                                        .SpawnPositions = {GetSpawnPosition()},
                                                        .SpawnCallback = [this, keep = KeepAlive()](Entity boss) {
                                                            BossSpawnCallback(boss);
                                                        }});
    Globals<EnemyEncounteredEvent>::PublishDelayed(scenario, {ActorType::Boss, _bossData->CharacterId});
    if (_notification) Globals<ShowNotificationEvent>::PublishDelayed(WorldProvider::GuiWorld(), {_notification->Share()});
}

void BossEvent::BossSpawnCallback(Entity boss) {
    _boss = boss;
    _bosses = {boss};
    if (!_useBlackAndWhiteEffect) return;
    DimTo(0, 3);
    Track(boss);
}

void BossEvent::Track(Entity boss) {
    const auto keep = KeepAlive();
    auto& spawns = boss.Get<SpawnOnDeathComponent>();
    spawns.Callback = [earlier = std::move(spawns.Callback), this, keep](Entity spawned) {
        if (earlier) earlier(spawned);
        SpawnOnDeathHandler(spawned);
    };
    boss.Get<OnDeathCallback>().Add([this, keep](Entity dead) { BossDeathHandler(dead); });
}

void BossEvent::SpawnOnDeathHandler(Entity spawned) {
    if (spawned.IsDead() || !spawned.Has<BossTag>()) return;
    _bosses.push_back(spawned);
    Track(spawned);
}

void BossEvent::BossDeathHandler(Entity boss) {
    std::erase(_bosses, boss);
    std::erase_if(_bosses, [](Entity tracked) { return tracked.IsDead(); });
    if (!_bosses.empty()) return;
    // A boss about to come out of this one keeps the screen drained: it is tracked as it appears.
    if (const auto* spawns = boss.IsAlive() ? boss.TryGet<SpawnOnDeathComponent>() : nullptr;
        spawns && !spawns->SpawnOnDeathEnemies.empty() && spawns->SpawnOnDeathEnemies.front().SpawnOnDeathEnemy &&
        spawns->SpawnOnDeathEnemies.front().SpawnOnDeathEnemy->ActorType == ActorType::Boss)
        return;
    DimTo(1, 1);
}

void BossCombination::Describe(Fields& fields) {
    fields("bosses", Bosses).NotEmpty();
}

void RandomBossEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("bossCombinations", _bossCombinations).NotEmpty();
}

void RandomBossEvent::StartEvent() {
    _selectedEvents = SampleOne(_bossCombinations).Bosses;
    for (const auto& event : _selectedEvents)
        event->StartEvent();
}

void RandomBossEvent::UpdateEvent() {
    for (const auto& event : _selectedEvents)
        event->UpdateEvent();
}

void RandomBossEvent::StopEvent() {
    for (const auto& event : _selectedEvents)
        event->StopEvent();
}

} // namespace dravelund

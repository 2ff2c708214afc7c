/*
 * Stages boss fights. A boss is asked for with a delayed event, and the callback that brings the
 * new entity fills _boss; what needs the boss runs in that callback or waits until _boss is alive.
 * With the colour effect on, death and spawn callbacks then chain from a boss to those it splits
 * into, and the colour returns after the last. The ambush runs as several routines, and a drawn
 * combination passes start, update and stop on to its member events.
 */
#include "scenario/stage_events/boss_events.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "kit/camera/camera_controller.h"
#include "kit/post_processing/screen_effects.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/notification_data.h"

#include <algorithm>

namespace dravelund {
namespace {

void DimTo(const StageEventRun& run, float power, float seconds) {
    if (run.Dimmer) run.Dimmer->DimTo(power, seconds);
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
    if (_stopEnemiesSpawn) StageEventUtils::PauseEnemyWavesSpawn(Run().Worlds);
    SpawnBoss();
    StageEventUtils::StopAndDestroyAllQuests(Run().Worlds);
}

Vec2 BossEvent::GetSpawnPosition() {
    return Run().Camera.GetRandomPositionOutsideOfScreenView();
}

// Returns before the boss exists. GetSpawnPosition is virtual, so the same request also serves the
// ambush beside the hero.
void BossEvent::SpawnBoss() {
    EcsWorld& scenario = Run().Worlds.ScenarioWorld();
    // The copy lives as long as the boss may still call back into it.
    Globals<SpawnEnemyEvent>::PublishDelayed(
        scenario, {.EnemyData = _bossData,
                   .Count = 1,
                   .SpawnPositions = {GetSpawnPosition()},
                   .SpawnCallback = [this, keep = KeepAlive()](Entity boss) { BossSpawnCallback(boss); }});
    Globals<EnemyEncounteredEvent>::PublishDelayed(scenario, {ActorType::Boss, _bossData->CharacterId()});
    if (_notification)
        Globals<ShowNotificationEvent>::PublishDelayed(Run().Worlds.GuiWorld(), {_notification->Share()});
}

void BossEvent::BossSpawnCallback(Entity boss) {
    _boss = boss;
    _bosses = {boss};
    // Tracking serves the colour effect alone: without it no callbacks are added and _bosses keeps
    // just this boss.
    if (!_useBlackAndWhiteEffect) return;
    DimTo(Run(), 0, 3);
    Track(boss);
}

void BossEvent::Track(Entity boss) {
    const auto keep = KeepAlive();
    // Get adds the component where it is lacking, so having one does not mean that another boss
    // follows. BossDeathHandler looks into its list for that.
    auto& spawns = boss.Get<SpawnOnDeathComponent>();
    // A callback already there is wrapped and runs first, instead of being lost to the assignment.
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

// If two bosses are tracked, the first death leaves one in _bosses and returns; the second empties
// the list and, unless another boss is to follow, restores the colour over one second.
void BossEvent::BossDeathHandler(Entity boss) {
    std::erase(_bosses, boss);
    std::erase_if(_bosses, [](Entity tracked) { return tracked.IsDead(); });
    if (!_bosses.empty()) return;
    // A boss about to come out of this one keeps the screen drained: it is tracked as it appears.
    if (const auto* spawns = boss.IsAlive() ? boss.TryGet<SpawnOnDeathComponent>() : nullptr;
        spawns && !spawns->SpawnOnDeathEnemies.empty() && spawns->SpawnOnDeathEnemies.front().SpawnOnDeathEnemy &&
        spawns->SpawnOnDeathEnemies.front().SpawnOnDeathEnemy->ActorType() == ActorType::Boss)
        return;
    DimTo(Run(), 1, 1);
}

void SkeletonBossEvent::Describe(Fields& fields) {
    BossEvent::Describe(fields);
    fields("offsets", _offsets).NotEmpty();
    fields("arenaTemplate", _arenaTemplate).Required();
    fields("arenaSettings", _arenaSettings);
    fields("bossStaticColliderOffset", _bossStaticColliderOffset);
    fields("colliderSettings", _colliderSettings);
}

// A dead hero has no position to read, so the offset then counts from the origin. A hero at (4, 2)
// and an offset of (3, 0) put the boss at (7, 2).
Vec2 SkeletonBossEvent::GetSpawnPosition() {
    const Entity hero = Run().Worlds.Hero();
    const Vec2 at = hero.IsAlive() ? hero.Get<PositionComponent>().Position() : Vec2{};
    return at + SampleOne(_offsets);
}

void SkeletonBossEvent::StartEvent() {
    Run().Routines.StartRoutine(Ambush());
}

// Counted from the start, the boss is asked for at 0.1 s, once the flash has had its full time.
// The arena routine starts and the controls return at 0.15 s, and the white has faded at about
// 0.65 s.
Routine SkeletonBossEvent::Ambush() {
    // Held in the routine's frame, this keeps the event alive across the waits, after which its
    // members are still used.
    const auto keep = KeepAlive();
    const RunWorlds& worlds = Run().Worlds;
    StageEventUtils::PauseEnemyWavesSpawn(worlds);
    StageEventUtils::StopAndDestroyAllQuests(worlds);
    const Entity hero = worlds.Hero();
    if (hero.IsAlive()) {
        hero.Del<InputEnabledTag>();
        // StopEvent gives this tag back; the controls return sooner, within this routine.
        hero.Del<IgnoreLimitVelocityAgainstObstacleMapTag>();
    }
    Globals<SetColorFilterEvent>::PublishDelayed(worlds.GuiWorld(), {engine::Color::White, FLASH_DURATION});
    co_await WaitForSecondsRealtime(FLASH_DURATION);
    SpawnBoss();
    Run().Routines.StartRoutine(SpawnStaticCollider());
    co_await WaitForSecondsRealtime(DELAY_BEFORE_EASE);
    Run().Routines.StartRoutine(SpawnArena());
    if (hero.IsAlive()) hero.Get<InputEnabledTag>();
    Globals<SetColorFilterEvent>::PublishDelayed(worlds.GuiWorld(), {engine::Color::Clear, EASE_DURATION});
    co_await WaitForSecondsRealtime(EASE_DURATION);
    while (!_boss.IsAlive())
        co_await WaitForSecondsRealtime(0.01);
    // Arena and obstacle go when the boss's entity is destroyed. Each comes from a routine of its
    // own and may not exist yet, hence the tests.
    _boss.Get<OnDestroyCallback>().AddCallback([this, keep] {
        if (_flashWallArena) _flashWallArena->DestroyArena();
        if (_staticColliderUnderBoss.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(_staticColliderUnderBoss);
    });
}

Routine SkeletonBossEvent::SpawnArena() {
    const auto keep = KeepAlive();
    while (!_boss.IsAlive())
        co_await WaitForSecondsRealtime(0.01);
    _flashWallArena = Run().Instantiator.Instantiate(
        Ref<FlashWallArena>(_arenaTemplate), Vec3{_boss.Get<PositionComponent>().Position(), 0}, Quat{1, 0, 0, 0});
    _flashWallArena->SetSettings(_arenaSettings);
    _flashWallArena->Appear(Run().Worlds.Hero());
}

Routine SkeletonBossEvent::SpawnStaticCollider() {
    const auto keep = KeepAlive();
    while (!_boss.IsAlive())
        co_await WaitForSecondsRealtime(0.1);
    // The boss's position is read once, so the obstacle is placed by where the boss stood at this
    // moment.
    _staticColliderUnderBoss = Run().Worlds.GameWorld().NewEntity();
    _staticColliderUnderBoss.Set(
        PositionComponent(_boss.Get<PositionComponent>().Position() + _bossStaticColliderOffset));
    _staticColliderUnderBoss.Set(_colliderSettings);
    _staticColliderUnderBoss.Get<ObstacleMapEntityTag>();
}

void SkeletonBossEvent::StopEvent() {
    if (const Entity hero = Run().Worlds.Hero(); hero.IsAlive()) hero.Get<IgnoreLimitVelocityAgainstObstacleMapTag>();
}

void BossCombination::Describe(Fields& fields) {
    fields("bosses", Bosses).NotEmpty();
}

void RandomBossEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("bossCombinations", _bossCombinations).NotEmpty();
}

void RandomBossEvent::StartEvent() {
    // The list is copied into the event, so UpdateEvent and StopEvent reach the same events that
    // were started.
    _selectedEvents = SampleOne(_bossCombinations).Bosses;
    for (const auto& event : _selectedEvents)
        event->Start(Run());
}

// The members' updates are called directly, without asking for any time limit of their own, so
// they run for as long as this event is updated.
void RandomBossEvent::UpdateEvent() {
    for (const auto& event : _selectedEvents)
        event->UpdateEvent();
}

void RandomBossEvent::StopEvent() {
    for (const auto& event : _selectedEvents)
        event->StopEvent();
}

} // namespace dravelund

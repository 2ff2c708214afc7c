#include "scenario/stage_events/hazard_events.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/coroutine_runner.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/combat/world/world_components.h"
#include "presentation/camera/camera_shaker.h"
#include "scenario/map_data.h"

namespace dravelund {

void FallingObjectsEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("minSpawnRate", _minSpawnRate).AtLeast(0);
    fields("spawnRadius", _spawnRadius).AtLeast(0);
    fields("fallingObjectWeaponLogic", _fallingObjectWeaponLogic).Required();
}

void FallingObjectsEvent::StartEvent() {
    _eventEntity = WorldProvider::GameWorld().NewEntity();
    _eventEntity.Set(TeamComponent{TeamEnum::Neutral});
    _fallingObjectCounter = std::make_shared<InstanceCounter>();
    _spawnRateComponent = {_minSpawnRate, 0};
    _spawnRateComponent.Reset(TimeTracker::Instance()->TotalTime());
}

void FallingObjectsEvent::UpdateEvent() {
    const float now = TimeTracker::Instance()->TotalTime();
    if (Alive() >= _projectileCount || !_spawnRateComponent.CanInvoke(now)) return;
    _spawnRateComponent.Reset(now); // Spent even when nothing falls.
    const Entity hero = WorldProvider::Hero();
    if (_eventEntity.IsDead() || hero.IsDead()) return;

    const Vec2 target = hero.Get<PositionComponent>().Position() +
                        Vec2{Random::Range(-_spawnRadius, _spawnRadius), Random::Range(-_spawnRadius, _spawnRadius)};
    const Entity object = _fallingObjectWeaponLogic->ShootAndGetProjectileEntity(_eventEntity, target);
    if (object.IsNull() || object.IsDead()) return;
    object.Get<OnDestroyCallback>().AddCallback([counter = _fallingObjectCounter] { counter->Decrease(1); });
    _fallingObjectCounter->Increase(1);
}

void FallingObjectsEvent::StopEvent() {
    if (_eventEntity.IsAlive()) Globals<DestroyEntityEvent>::Publish(_eventEntity);
}

void ChangeMapEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("newMap", _newMap).Required();
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
}

void ChangeMapEvent::StartEvent() {
    CoroutineRunner::Instance().StartRoutine(ChangeMap());
}

Routine ChangeMapEvent::ChangeMap() {
    const auto keep = KeepAlive();
    // TODO: hide the standing map at once (HideMapEvent), once the game world can hide it.
    Globals<ShakeCameraEvent>::PublishDelayed(WorldProvider::GameWorld(), {_cameraShakingConfig});
    co_await TimeTracker::TaskYield();
    Globals<ChangeGameWorldEvent>::PublishDelayed(WorldProvider::GameWorld(), {_newMap});
}

} // namespace dravelund

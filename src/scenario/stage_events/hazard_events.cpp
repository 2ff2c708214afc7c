/*
 * Puts neutral dangers round the hero, and changes the map. The airstrike is a chain of routines:
 * patterns produce points, and each point gets a warning and, after a delay, its shot. Falling
 * objects and hurricanes share another scheme: an update spawns through a supplied function when
 * the timer allows it and the number alive is under the cap. In both schemes the shots belong to a
 * neutral entity made at the start, and nothing new is shot once that entity is dead. The map
 * change is a short routine of its own.
 */
#include "scenario/stage_events/hazard_events.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/sampling.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/weapons/hurricane_weapon_logic.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/actors/projectiles/airstrike.h"
#include "gameplay/combat/effects/hero_effects.h"
#include "gameplay/combat/world/world_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/camera/camera_shaker.h"
#include "kit/vfx/vfx_events.h"
#include "scenario/map_data.h"
#include "scenario/stage_events/notification_data.h"

#include <cmath>
#include <limits>

namespace dravelund {
namespace {

Vec2 Jitter(float spread) {
    return {Random::Range(-spread, spread), Random::Range(-spread, spread)};
}

// Y grows upwards, so a sweep from top to bottom steps by -1. A value outside the enum gives no
// step.
Vec2 StepOf(AirstrikeEvent::DirectionEnum direction) {
    using enum AirstrikeEvent::DirectionEnum;
    switch (direction) {
    case LeftToRight: return {1, 0};
    case RightToLeft: return {-1, 0};
    case TopToBottom: return {0, -1};
    case BottomToTop: return {0, 1};
    }
    return {0, 0};
}

bool IsVertical(AirstrikeEvent::DirectionEnum direction) {
    return direction == AirstrikeEvent::DirectionEnum::TopToBottom ||
           direction == AirstrikeEvent::DirectionEnum::BottomToTop;
}

} // namespace

void AirstrikeEvent::OrientationBasedSpawn::Describe(Fields& fields) {
    fields("spawnDirection", _spawnDirection);
    fields("projectilesCount", _projectilesCount).AtLeast(0);
    fields("delayBetweenLines", _delayBetweenLines).AtLeast(0);
    // Must stay above zero, because SpawnCoroutine divides the span by it.
    fields("spaceBetweenLines", _spaceBetweenLines).Positive();
}

// Spreads the points of one line across the view, relative to its centre. Four shots over a width
// of 20 stand at -10, -5, 0 and 5, with the far edge left free. With a count of zero the loop, and
// so the division, does not run.
std::vector<Vec2> AirstrikeEvent::OrientationBasedSpawn::Slots(float width, float height) const {
    std::vector<Vec2> slots;
    const auto count = static_cast<float>(_projectilesCount);
    for (int k = 0; k < _projectilesCount; ++k) {
        const auto at = static_cast<float>(k);
        slots.push_back(IsVertical(_spawnDirection) ? Vec2{at * width / count - width / 2, 0}
                                                    : Vec2{0, at * height / count - height / 2});
    }
    return slots;
}

float AirstrikeEvent::OrientationBasedSpawn::_spaceWidth(const CameraController& camera) {
    return camera.WorldSpaceWidth();
}

float AirstrikeEvent::OrientationBasedSpawn::_spaceHeight(const CameraController& camera) {
    return camera.WorldSpaceHeight();
}

Routine AirstrikeEvent::OrientationBasedSpawn::SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const {
    const Entity hero = run.Worlds.Hero();
    if (hero.IsDead()) co_return;
    const CameraController& camera = run.Camera;
    const float width = _spaceWidth(camera), height = _spaceHeight(camera);
    const float span = IsVertical(_spawnDirection) ? height : width;
    const int linesCount = ToInt(span / _spaceBetweenLines);
    const Vec2 step = StepOf(_spawnDirection);
    // The edge that the sweep starts from, level with the hero as it was.
    const Vec2 additiveOffset = hero.Get<PositionComponent>().Position() - Vec2{width * step.x, height * step.y} * 0.5f;
    const Vec2 offsetStep = step * _spaceBetweenLines;
    std::vector<Vec2> slots = Slots(width, height);
    for (int line = 0; line < linesCount; ++line) {
        CollectionExtensions::Shuffle(slots);
        for (const Vec2& slot : slots)
            shootAction(slot + Jitter(_spaceBetweenLines) + additiveOffset + offsetStep * static_cast<float>(line));
        co_await TimeTracker::WaitForSeconds(_delayBetweenLines);
    }
}

void AirstrikeEvent::RandomBasedSpawn::Describe(Fields& fields) {
    fields("spawnAmount", _spawnAmount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("spread", _spread).AtLeast(0);
}

Routine AirstrikeEvent::RandomBasedSpawn::SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const {
    for (int shot = 0; shot < _spawnAmount; ++shot) {
        // The hero is looked up again for each shot, so the shots follow a moving hero and end
        // with its death.
        const Entity hero = run.Worlds.Hero();
        if (hero.IsDead()) co_return;
        shootAction(hero.Get<PositionComponent>().Position() + Jitter(_spread));
        co_await TimeTracker::WaitForSeconds(_delayBetweenShots);
    }
}

void AirstrikeEvent::SpawnPattern::Describe(Fields& fields) {
    fields("spawnType", _spawnType);
    fields("orientationBasedSpawn", _orientationBasedSpawn);
    fields("randomBasedSpawn", _randomBasedSpawn);
}

Routine AirstrikeEvent::SpawnPattern::SpawnCoroutine(const StageEventRun& run, ShootAction shootAction) const {
    if (IsOrientationBased())
        co_await _orientationBasedSpawn.SpawnCoroutine(run, std::move(shootAction));
    else if (IsRandomBased())
        co_await _randomBasedSpawn.SpawnCoroutine(run, std::move(shootAction));
}

void AirstrikeEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("patterns", _patterns);
    fields("delayBetweenPatterns", _delayBetweenPatterns).AtLeast(0);
    fields("airstrikeProjectile", _airstrikeProjectile).Required();
    fields("cautionEffectDuration", _cautionEffectDuration).AtLeast(0);
    fields("cautionEffectDelay", _cautionEffectDelay).AtLeast(0);
    fields("cautionEffectScale", _cautionEffectScale).AtLeast(0);
    fields("notification", _notification);
}

void AirstrikeEvent::StartEvent() {
    if (_notification)
        Globals<ShowNotificationEvent>::PublishDelayed(Run().Worlds.GuiWorld(), {_notification->Share()});
    _abilityUser = Run().Worlds.GameWorld().NewEntity();
    _abilityUser.Set(TeamComponent{TeamEnum::Neutral});
    Run().Routines.StartRoutine(IterateOverPatterns());
}

Routine AirstrikeEvent::IterateOverPatterns() {
    const auto keep = KeepAlive();
    for (const SpawnPattern& pattern : _patterns) {
        // Started and not awaited, so patterns may overlap: with a delay of 2 seconds, one that
        // takes 5 is still running when the next begins. The pattern belongs to the event, so the
        // keep in the callback also protects the object that the routine runs on.
        Run().Routines.StartRoutine(pattern.SpawnCoroutine(Run(), [this, keep](Vec2 at) { ShootAt(at); }));
        co_await TimeTracker::WaitForSeconds(_delayBetweenPatterns);
    }
}

void AirstrikeEvent::ShootAt(Vec2 position) {
    if (_abilityUser.IsDead()) return;
    Run().Routines.StartRoutine(WarnAndShoot(position));
}

Routine AirstrikeEvent::WarnAndShoot(Vec2 position) {
    const auto keep = KeepAlive();
    Globals<CreateCautionEffectEvent>::Publish(
        Run().Worlds.GameWorld(), {EffectTypeEnum::OnGround, position, _cautionEffectDuration, _cautionEffectScale});
    co_await TimeTracker::WaitForSeconds(_cautionEffectDelay);
    ShootProjectileAt(position);
}

void AirstrikeEvent::ShootProjectileAt(Vec2 position) const {
    // Checked again here, because the owner may have died during the wait after the warning.
    if (_abilityUser.IsDead()) return;
    _airstrikeProjectile->CreateProjectile<AirstrikeProjectileController>(
        _abilityUser, [](AirstrikeProjectileController& missile, Entity) { missile.Setup(true); }, position, position,
        1, 0);
}

void CappedHazardEvent::StartSpawning(float rate, std::shared_ptr<InstanceCounter>& counter) {
    _eventEntity = Run().Worlds.GameWorld().NewEntity();
    _eventEntity.Set(TeamComponent{TeamEnum::Neutral});
    // Each start gets a new counter. Hazards left from an earlier start hold the old one, so their
    // destruction cannot lower the new count.
    counter = std::make_shared<InstanceCounter>();
    _spawnRateComponent = {rate, 0};
    _spawnRateComponent.Reset(Run().Clock.TotalTime());
}

// Holds spawning back at the cap: with a cap of 3, a fourth hazard waits until one is destroyed
// and the count falls to 2.
void CappedHazardEvent::UpdateSpawning(int cap, const std::shared_ptr<InstanceCounter>& counter,
                                       const SpawnAction& spawn) {
    const float now = Run().Clock.TotalTime();
    if (counter->TotalCount() >= cap || !_spawnRateComponent.CanInvoke(now)) return;
    // The turn is spent before the checks below, so after a dead hero or a spawn that gave
    // nothing, the next try waits for the timer again.
    _spawnRateComponent.Reset(now);
    const Entity hero = Run().Worlds.Hero();
    if (_eventEntity.IsDead() || hero.IsDead()) return;

    const Entity hazard = spawn(_eventEntity, hero.Get<PositionComponent>().Position());
    // Only a living hazard is counted, since the count comes down through its destroy callback
    // alone.
    if (hazard.IsNull() || hazard.IsDead()) return;
    // The callback shares ownership of the counter, which therefore stays valid even if the hazard
    // outlasts the event.
    hazard.Get<OnDestroyCallback>().AddCallback([counter] { counter->Decrease(1); });
    counter->Increase(1);
}

// Removes the owner alone, after which UpdateSpawning spawns no more. Hazards already out are not
// touched here.
void CappedHazardEvent::StopSpawning() {
    if (_eventEntity.IsAlive()) Globals<DestroyEntityEvent>::Publish(_eventEntity);
}

void FallingObjectsEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("minSpawnRate", _minSpawnRate).AtLeast(0);
    fields("spawnRadius", _spawnRadius).AtLeast(0);
    fields("fallingObjectWeaponLogic", _fallingObjectWeaponLogic).Required();
}

void FallingObjectsEvent::StartEvent() {
    StartSpawning(_minSpawnRate, _fallingObjectCounter);
}

void FallingObjectsEvent::UpdateEvent() {
    // The radius is applied per axis, so a radius of 4 can put an object up to about 5.7 units
    // from the hero, at a corner of the square.
    UpdateSpawning(_projectileCount, _fallingObjectCounter, [this](Entity owner, Vec2 hero) {
        return _fallingObjectWeaponLogic->ShootAndGetProjectileEntity(owner, hero + Jitter(_spawnRadius));
    });
}

void HurricaneEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("minSpawnRate", _minSpawnRate).AtLeast(0);
    fields("hurricaneWeaponLogic", _hurricaneWeaponLogic).Required();
    fields("notification", _notification);
}

void HurricaneEvent::StartEvent() {
    if (_notification)
        Globals<ShowNotificationEvent>::PublishDelayed(Run().Worlds.GuiWorld(), {_notification->Share()});
    StartSpawning(_minSpawnRate, _hurricaneCounter);
}

void HurricaneEvent::UpdateEvent() {
    UpdateSpawning(_projectileCount, _hurricaneCounter, [this](Entity owner, Vec2 hero) {
        const Vec2 spawn = hero + Jitter(SpawnSpread);
        return _hurricaneWeaponLogic->ShootAndGetProjectileEntity(owner, spawn, DirectionTo(hero, spawn));
    });
}

// Gives a unit vector: from (0, 0) to a hero at (3, 4) it is (0.6, 0.8). Points that coincide give
// zero, which avoids dividing by a zero length.
Vec2 HurricaneEvent::DirectionTo(Vec2 heroPosition, Vec2 spawn) {
    const Vec2 offset = heroPosition - spawn;
    const float squared = glm::dot(offset, offset);
    return squared > std::numeric_limits<float>::min() ? offset / std::sqrt(squared) : Vec2{};
}

void ChangeMapEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("newMap", _newMap).Required();
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
}

void ChangeMapEvent::StartEvent() {
    Run().Routines.StartRoutine(ChangeMap());
}

Routine ChangeMapEvent::ChangeMap() {
    // Holds the event through the yield, after which _newMap is still read.
    const auto keep = KeepAlive();
    EcsWorld& game = Run().Worlds.GameWorld();
    Globals<HideMapEvent>::Publish(game);
    Globals<ShakeCameraEvent>::PublishDelayed(game, {_cameraShakingConfig});
    // The hiding goes out at once and the change only after this yield, so the old map is told to
    // hide before the new one is asked for.
    co_await TimeTracker::TaskYield();
    Globals<ChangeGameWorldEvent>::PublishDelayed(Run().Worlds.GameWorld(), {_newMap});
}

} // namespace dravelund

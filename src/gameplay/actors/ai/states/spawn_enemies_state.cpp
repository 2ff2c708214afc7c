/*
 * Summons groups of enemies through portals and can make the caster invincible meanwhile. SetUp
 * starts the delay and publishes one portal event for each enemy; the system ends the state when
 * the delay is over, whether or not the enemies have appeared. The callbacks handed out on the
 * way, one for the spawn and one for the death, can run after that and share a count of living
 * enemies kept in the state.
 */
#include "gameplay/actors/ai/states/spawn_enemies_state.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"
#include "kit/vfx/vfx_events.h"

namespace dravelund {
namespace {

constexpr float PortalLifetime = 1.5f;
constexpr float SpawnEnemyDelay = 0.64f;
constexpr float ScaleDuration = 0.8f;
// Granted anew at each counted spawn, and cut down to the value below when the last of those
// enemies dies.
constexpr float InvincibilityAfterSpawn = 30;
constexpr float InvincibilityAfterLastDeath = 0.1f;

// Casters finish in turn: one that is still waiting holds up those after it.
class UpdateAiSpawnEnemiesSystem : public System {
public:
    void Init() override { _clock = Injected<const TimeTracker>(); }

    void Run() override {
        for (auto [caster, spawn] : _casters) {
            if (!spawn.State->DelayRate.CanInvoke(_clock->TotalTime())) return;
            spawn.State->MarkAsFinished();
        }
    }

private:
    Ref<const TimeTracker> _clock;
    Filter<AiStateComponent<AiSpawnEnemiesState>, Without<FreezeEffectComponent>> _casters{World()};
};

} // namespace

void SpawnEnemiesData::Describe(Fields& fields) {
    fields("enemy", Enemy).Required();
    fields("count", Count).AtLeast(0);
    fields("spawnPosition", SpawnPosition);
}

void AiSpawnEnemiesStateData::Describe(Fields& fields) {
    fields("spawnedEnemies", _spanEnemies);
    fields("grantInvincibilityToCaster", _grantInvincibilityToCaster);
    fields("startAnimation", _startAnimation);
    fields("nearDistanceToPlayer", _nearDistanceToPlayer);
    fields("spawnNearRadius", _spawnNearRadius).AtLeast(0);
    fields("farDistanceToBoss", _farDistanceToBoss);
    fields("spawnFarRadius", _spawnFarRadius).AtLeast(0);
    fields("delay", _delay).AtLeast(0);
    fields("drawGizmos", _drawGizmos);
}

void AiSpawnEnemiesState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiSpawnEnemiesSystem>();
}

// SetUp reads the caster's components, so a dead caster is turned away before the base gets to
// start the state.
void AiSpawnEnemiesState::OnStateEnter(Entity entity) {
    if (entity.IsAlive()) AiState::OnStateEnter(entity);
}

void AiSpawnEnemiesState::SetUp(Entity caster) {
    // OpenPortal reads this member, so it is set before the loop below.
    _caster = caster;
    DelayRate.Reset(AiUtils::Now(caster));
    AiUtils::ApplyAnimation(caster, _data._startAnimation);

    const Entity hero = HeroOf(caster.World());
    // By now the delay is running, so with no living hero the state still ends in time and just
    // opens no portal.
    if (hero.IsDead()) return;
    const Vec2 casterPosition = caster.Get<PositionComponent>().Position();
    const Vec2 heroPosition = hero.Get<PositionComponent>().Position();
    for (const SpawnEnemiesData& group : _data._spanEnemies)
        for (int count = 0; count < group.Count; ++count)
            OpenPortal(group.Enemy, DrawPosition(group.SpawnPosition, casterPosition, heroPosition));
}

void AiSpawnEnemiesState::TearDown(Entity caster) {
    AiUtils::StopAnimation(caster);
    if (const auto* animator = caster.TryGet<CharacterAnimatorComponent>())
        SwitchCurrentAnimation(caster.Get<SheetAnimationComponent>(), animator->Animations->IdleAnimation());
}

// With the hero at (0, 0), the caster at (10, 0) and both distances 3, a near point is drawn round
// (3, 0), between the two, and any other kind round (10, 3) or (10, -3), to one side of the
// caster. If they stand on the same spot the direction is zero, and the point is drawn round that
// spot.
Vec2 AiSpawnEnemiesState::DrawPosition(SpawnPosition kind, Vec2 caster, Vec2 hero) const {
    const Vec2 toCaster = UnitOrZero(caster - hero);
    if (kind == SpawnPosition::Near)
        return hero + toCaster * _data._nearDistanceToPlayer + Random::InsideUnitCircle() * _data._spawnNearRadius;
    const Vec2 side = RotateVector(toCaster, Random::Value() > 0.5f ? Pi / 2 : -Pi / 2);
    return caster + side * _data._farDistanceToBoss + Random::InsideUnitCircle() * _data._spawnFarRadius;
}

// The state lives as long as its caster, so a callback tests a copy of the caster before it touches the state.
void AiSpawnEnemiesState::OpenPortal(AssetRef<EnemyData> enemy, Vec2 position) {
    const Entity caster = _caster;
    const auto onSpawned = [this, caster](Entity spawned) {
        if (caster.IsAlive() && _data._grantInvincibilityToCaster) OnSpawned(spawned);
    };
    Globals<SpawnEnemyFromPortalEvent>::Publish(
        _caster.World(), {enemy, position, PortalLifetime, SpawnEnemyDelay, ScaleDuration, onSpawned});
}

void AiSpawnEnemiesState::OnSpawned(Entity enemy) {
    // SetUp does not clear the count, so living enemies of an earlier cast are still in it.
    ++_countOfAliveEnemiesGrantingInvincibility;
    Globals<ApplyInvincibilityEffectEvent>::Publish(_caster, {InvincibilityAfterSpawn});
    const Entity caster = _caster;
    enemy.Get<OnDeathCallback>().Add([this, caster](Entity) {
        // Two spawns make the count 2; the first death leaves 1 and changes nothing, the second
        // reaches 0 and shortens the effect.
        if (caster.IsAlive() && --_countOfAliveEnemiesGrantingInvincibility <= 0)
            _caster.Get<InvincibilityEffectComponent>().LeftDuration = InvincibilityAfterLastDeath;
    });
}

} // namespace dravelund

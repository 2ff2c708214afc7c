/*
 * Turns effect requests into things on the screen: ghosts behind a moving target, an arrow over a
 * quest enemy, caution marks, and enemies that come out of portals. Arrows and caution marks are
 * done within Run, while trails and portal spawns go on in routines that wait between steps. A
 * portal spawn passes through a delay, an event to the scenario world and a callback, which comes
 * back here to grow the enemy.
 */
#include "gameplay/feedback/effect_requests.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/feedback/flip_sprite_renderer_system.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/vfx/effect_pools.h"
#include "kit/vfx_data.h"
#include "kit/view/overlay.h"

namespace dravelund {
namespace {

// Stands a ghost where the target is, as large and facing the same way.
void Imitate(Entity ghost, Entity target) {
    PlaceEffect(ghost, target.Get<PositionComponent>().Position());
    // Flip and scale are written even for a target without these components, as facing right at
    // scale 1, so that a renderer mirrored or resized earlier does not keep that look.
    const auto* facing = target.TryGet<FacingDirectionComponent>();
    const auto* scale = target.TryGet<ScaleComponent>();
    SpriteRenderer& renderer = *ghost.Get<RefComponent<SpriteRenderer>>().Reference;
    FlipSpriteRendererBasedOnFacingDirectionSystem::RotateView(renderer, facing ? facing->FacingDirection()
                                                                                : FacingDirection::Right);
    renderer.GetTransform().SetLocalScale(scale ? scale->Scale() : 1);
}

} // namespace

void HandleCreateTrailEventSystem::Run() {
    for (auto [event, request] : _requests)
        if (request.TargetEntity.IsAlive()) StartRoutine(LayGhosts(request));
}

// The request is taken by value, so the routine has its own copy across the waits.
Routine HandleCreateTrailEventSystem::LayGhosts(CreateTrailEvent request) {
    TrailEffectPool& pool = *Injected<VfxData>().TrailEffectPool();
    const Entity target = request.TargetEntity;
    const Color color = target.Get<ColorComponent>().Color();
    // Time advances by the pool's rate, not by a clock: a duration of 0.5 at a rate of 0.25 gives
    // steps at 0 and 0.25. The target is tested again after each wait, as it may have died
    // meanwhile. While it stands still no ghost is laid, but its time runs on.
    for (float time = 0; time < request.Duration && target.IsAlive(); time += pool.TrailRate()) {
        if (target.Get<VelocityComponent>().Velocity != Vec2())
            Imitate(pool.CreateTrail(color, request.Sprite), target);
        co_await TimeTracker::WaitForSeconds(pool.TrailRate());
    }
}

void HandleCreateQuestEnemyArrowPointingSystem::Run() {
    for (auto [event, request] : _requests)
        if (request.TargetEntity.IsAlive())
            AttachOverlay(request.TargetEntity, *Instantiate(Injected<VfxData>().QuestEnemyArrowTemplate),
                          {0, request.TargetHeight}, QuadRenderer::DEFAULT_OVERLAY_DEPTH_OFFSET);
}

void HandleCreateCautionEffectEventSystem::Run() {
    for (auto [event, request] : _requests) {
        const VfxData& vfx = Injected<VfxData>();
        // Any type other than Sign gets the ground aim.
        const auto kind =
            request.EffectType == EffectTypeEnum::Sign ? vfx.CautionEffectPool() : vfx.GroundAimEffectPool();
        kind->CreateAt(request.Position, request.Lifetime, request.Scale);
    }
}

void HandleSpawnEnemyFromPortalEventSystem::Run() {
    for (auto [event, request] : _requests) {
        Injected<VfxData>().PortalPool()->CreateAt(request.Position, request.PortalLifetime);
        SpawnEnemy(request.EnemyData, request.Position, request.SpawnEnemyDelay, request.ScaleDuration,
                   request.SpawnCallback);
    }
}

void HandleSpawnEnemyFromPortalEventSystem::SpawnEnemy(AssetRef<EnemyData> enemyData, Vec2 spawnPos, float delay,
                                                       float scaleDuration, std::function<void(Entity)> callback) {
    StartRoutine(WaitAndSpawn(enemyData, spawnPos, delay, scaleDuration, std::move(callback)));
}

Routine HandleSpawnEnemyFromPortalEventSystem::WaitAndSpawn(AssetRef<EnemyData> enemyData, Vec2 spawnPos, float delay,
                                                            float scaleDuration, std::function<void(Entity)> callback) {
    co_await TimeTracker::TaskWaitForSeconds(delay);
    // The course of the run spawns it later, by when this world may be gone.
    const auto onSpawn = [self = Ref(this), callback = std::move(callback), scaleDuration](Entity enemy) {
        if (callback) callback(enemy);
        // If this system is gone by then, the callback has still run, but no growth is started.
        if (self) self->OnSpawnEnemy(enemy, scaleDuration);
    };
    Globals<SpawnEnemyEvent>::PublishDelayed(
        Injected<RunWorlds>().ScenarioWorld(),
        {.EnemyData = enemyData, .Count = 1, .SpawnPositions = {spawnPos}, .SpawnCallback = onSpawn});
}

void HandleSpawnEnemyFromPortalEventSystem::OnSpawnEnemy(Entity enemy, float scaleDuration) {
    auto& scale = enemy.Get<ScaleComponent>();
    // Read before the scale is zeroed, as this is where the growth ends: a size of 1.5 gives a
    // spline from 0 to 1.5. A scale set by the spawn callback counts, since that runs first.
    const float size = scale.Scale();
    scale.SetScale(0);
    AddScaleSplineComponent(enemy, {0, size}, {scaleDuration});
    StartRoutine(AiUtils::DisableAiForScaleDuration(enemy, scaleDuration));
}

} // namespace dravelund

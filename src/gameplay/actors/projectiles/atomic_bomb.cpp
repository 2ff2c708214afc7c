/*
 * Adds a screen flash and a growing shock zone to a falling missile. SetProjectile shrinks the
 * zone to nothing, and CalculateLifetime makes room for its growth. ExplosionCoroutine starts
 * WhiteFlash beside the base coroutine, waits for the base to finish, then vibrates, plays the
 * sound and widens the sprite and its colliders together.
 */
#include "gameplay/actors/projectiles/atomic_bomb.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/world_offers.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/haptics/vibration.h"

namespace dravelund {

namespace {

constexpr float FlashLead = 0.15f;
constexpr float FlashIn = 0.1f;
constexpr float FlashOut = 0.5f;

} // namespace

void AtomicBombProjectileController::Describe(Fields& fields) {
    FallingMissileProjectileController::Describe(fields);
    fields("explosionVibration", _explosionVibration);
    fields("zoneExpandDuration", _zoneExpandDuration).AtLeast(0);
    fields("explosionCollider", _explosionCollider).Required();
    fields("zoneTransform", _zoneTransform).Required();
    fields("zoneSpriteRenderer", _zoneSpriteRenderer).Required();
    fields("zoneGradient", _zoneGradient);
    fields("explosionAudio", _explosionAudio);
}

void AtomicBombProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    FallingMissileProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    _zoneTransform->SetLocalScale(0);
    // Done after the base call, so that a tag given there goes too.
    projectileEntity.Del<DestroyOnExitWorldSpaceTag>();
}

// The growth follows the base explosion, so its time is added on: a base of 2 and a growth of 1
// make 3. Without it the bomb could go while its zone still widens.
float AtomicBombProjectileController::CalculateLifetime() {
    return FallingMissileProjectileController::CalculateLifetime() + _zoneExpandDuration;
}

Routine AtomicBombProjectileController::ExplosionCoroutine(Entity projectileEntity) {
    // On the bomb's world, which lasts the run, so that the screen clears even if the bomb goes first.
    const Ref<EcsWorld> world = projectileEntity.World();
    world->StartRoutine(WhiteFlash(TryOfferedTo<const RunWorlds>(*world), _landingDurationTime));
    co_await FallingMissileProjectileController::ExplosionCoroutine(projectileEntity);
    if (_explosionVibration && world) Globals<StartVibrationEvent>::Publish(*world, {_explosionVibration});
    if (_explosionAudio) AudioManager::PlayAudioClip(_explosionAudio, nullptr, GetTransform().Position());
    _explosionCollider->CreateColliders(projectileEntity);
    for (Entity collider : _explosionCollider->ActiveColliders())
        collider.Get<ExistsInMultipleQuadrantsTag>();
    // Halfway, the scale is 16.25 and the radius 8.125, so a sprite one unit across matches the
    // colliders.
    co_await TweenExtensions::Progress(_zoneExpandDuration, [this](float progress) {
        const float diameter = ZoneDiameter * progress;
        _zoneSpriteRenderer->SetColor(_zoneGradient.Evaluate(progress));
        _zoneTransform->SetLocalScale(diameter);
        for (Entity collider : _explosionCollider->ActiveColliders())
            if (collider.IsAlive()) collider.Get<ColliderComponent>().Radius = diameter * 0.5f;
    });
}

Routine AtomicBombProjectileController::WhiteFlash(Ref<const RunWorlds> worlds, float landing) {
    // With a landing time of 1, the white is asked for at 0.85, is full at 0.95 and starts to fade
    // at 1: the lead of 0.15 covers the fade-in and 0.05 of full white.
    co_await TimeTracker::WaitForSeconds(landing - FlashIn - 0.05f);
    if (!worlds || !worlds->HasGuiWorld()) co_return;
    Globals<SetColorFilterEvent>::PublishDelayed(worlds->GuiWorld(), {{1, 1, 1, 1}, FlashIn});
    co_await TimeTracker::WaitForSeconds(FlashLead);
    // Tested afresh, since the run's worlds may have gone during the wait.
    if (worlds && worlds->HasGuiWorld())
        Globals<SetColorFilterEvent>::PublishDelayed(worlds->GuiWorld(), {{0, 0, 0, 0}, FlashOut});
}

} // namespace dravelund

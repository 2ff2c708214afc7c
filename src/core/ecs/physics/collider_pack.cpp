/*
 * Turns a list of configured circles into child collider entities of a given entity and switches
 * them on and off together. The pack keeps the handles in _activeColliders, which the switching
 * walks, passing over those that have died. Timed pulses run as routines that count frames through
 * TimeTracker.
 */
#include "core/ecs/physics/collider_pack.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace dravelund {
namespace {

Routine WaitForPulse() {
    constexpr int PulseFrames = 6;
    for (int frame = 0; frame < PulseFrames; ++frame)
        co_await TimeTracker::CoroutineYield();
}

// Whoever starts the routine need not be the pack, so it may outlive it.
Routine Pulse(Ref<ColliderPack> pack, float rate, float duration) {
    // Zero lets the first pulse open as soon as the clock is past zero, without waiting for the
    // rate.
    float nextSwitchTime = 0;
    for (float elapsed = 0; elapsed < duration && pack; elapsed += Time::Delta()) {
        // Also closes the pulse that the previous pass opened, so even a rate shorter than a pulse
        // leaves a gap with the colliders off.
        pack->DisableColliders();
        co_await TimeTracker::CoroutineYield();
        // The pack may have gone during the wait, so it is tested again before use; the loop
        // condition then ends the routine.
        if (!pack || Time::Now() <= nextSwitchTime) continue;
        nextSwitchTime = Time::Now() + rate;
        pack->EnableColliders();
        co_await WaitForPulse();
    }
}

} // namespace

void ColliderPack::Describe(Fields& fields) {
    fields("colliders", _colliders);
    fields("oneFrame", _oneFrame);
}

void ColliderPack::CreateColliders(Entity entity, float scaleMultiplier) {
    if (entity.IsDead()) return;
    for (Entity collider : _activeColliders)
        if (collider.IsAlive()) collider.Get<DestroyEntityEvent>();
    // The old handles are dropped at once, though their entities are only marked, so later
    // switching touches just the new set.
    _activeColliders.clear();

    // The pack's own local position shifts each circle: a pack at (1, 0) with an offset of (0.5,
    // 0) puts the child at (1.5, 0) from the entity.
    const Vec2 origin(GetTransform().LocalPosition());
    for (const ColliderComponent& circle : _colliders)
        _activeColliders.push_back(EntityFactory::CreateChildColliderEntity(entity, circle.Radius * scaleMultiplier,
                                                                            circle.Layer, origin + circle.Offset));
    // New colliders start enabled, so only the switching off remains to be scheduled.
    if (_oneFrame) StartRoutine(DisableAfterPulse());
}

void ColliderPack::EnableOneFrame() {
    EnableColliders();
    StartRoutine(DisableAfterPulse());
}

Routine ColliderPack::ColliderOnOffCoroutine(float rate, float duration) {
    // Only hands back the routine; the caller has to start it.
    return Pulse(this, rate, duration);
}

void ColliderPack::SetCollidersEnabled(bool enabled) {
    for (Entity collider : _activeColliders)
        if (collider.IsAlive()) collider.Get<ColliderComponent>().Enabled = enabled;
}

Routine ColliderPack::DisableAfterPulse() {
    co_await WaitForPulse();
    DisableColliders();
}

} // namespace dravelund

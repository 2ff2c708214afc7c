/*
 * Subscribes to the run clock's pause events in Start and pauses or plays the particle system
 * found in Awake.
 */
#include "core/ecs/clock/particle_system_pause_listener.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace dravelund {

void ParticleSystemPauseListener::Awake() {
    _particleSystem = GetComponent<ParticleSystem>();
}

void ParticleSystemPauseListener::Start() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    // The clock is looked up only here, so it must exist before this component starts.
    if (!clock) return;
    clock->PauseGameEvent.Subscribe(this, [this] {
        if (HasActiveSystem()) _particleSystem->Pause();
    });
    clock->UnpauseGameEvent.Subscribe(this, [this] {
        if (HasActiveSystem()) _particleSystem->Play();
    });
}

bool ParticleSystemPauseListener::HasActiveSystem() const {
    // Asked at each event, since the object may have been switched off after subscribing.
    return _particleSystem && GetObject().ActiveInHierarchy();
}

} // namespace dravelund

/*
 * Turns being enabled into a delayed play through AudioManager and keeps the resulting Sound for
 * pausing and stopping. A single start routine covers the wait and the load, and disabling cancels
 * it before dealing with a sound that has already begun.
 */
#include "kit/audio/audio_player_component.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/content/fields.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

void AudioPlayerComponent::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("clip", _clip);
    fields("reference", _reference);
    fields("optionalConfig", _optionalConfig);
    fields("stopOnDisable", _stopOnDisable);
    fields("delayBeforePlay", _delayBeforePlay).AtLeast(0);
    fields("requireFadeOut", _requireFadeOut);
    fields("fadeOutDuration", _fadeOutDuration).AtLeast(0);
    fields("requireFadeIn", _requireFadeIn);
    fields("fadeInDuration", _fadeInDuration).AtLeast(0);
    fields("pauseOnTimePause", _pauseOnTimePause);
    // Only the field that the chosen mode plays from is looked at; the other may stay empty.
    fields.Check([this] { return IsHardReference() ? bool(_clip) : bool(_reference); }, "It has nothing to play");
    fields.Operation("Play", [this] { Play(); });
}

void AudioPlayerComponent::Awake() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    // The clock is looked for once, here. Without one, the sound simply plays on through pauses.
    if (!clock || !_pauseOnTimePause) return;
    clock->PauseGameEvent.Subscribe(this, [this] { _soundEmitter.Pause(); });
    clock->UnpauseGameEvent.Subscribe(this, [this] { _soundEmitter.Resume(); });
}

void AudioPlayerComponent::Play() {
    if (!_starting.IsRunning()) _starting = StartRoutine(CreateSoundEmitter());
}

Routine AudioPlayerComponent::CreateSoundEmitter() {
    co_await NextFrame();
    co_await WaitForSeconds(_delayBeforePlay);
    // Read after the delay, so the sound starts where the object is by then and not where it was
    // when enabled.
    const Vec3 position = GetTransform().Position();
    if (IsWeakReference())
        _soundEmitter = co_await AudioManager::PlayAudioClipAsync(_reference, _optionalConfig, position);
    else
        _soundEmitter = AudioManager::PlayAudioClip(_clip, _optionalConfig, position);
    if (_requireFadeOut) _soundEmitter.FadeOut(_fadeOutDuration);
}

void AudioPlayerComponent::OnDisable() {
    // Comes first, so that a play still waiting or loading cannot begin on a disabled object.
    _starting.Stop();
    // The gentle stop goes before the abrupt one. With neither, a sound that is playing runs to
    // its end.
    if (_soundEmitter && _stopOnDisable && _requireFadeIn)
        _soundEmitter.FadeInThenStop(_fadeInDuration);
    else if (_stopOnDisable)
        _soundEmitter.Stop();
    // Catches a paused sound even when stopping on disable is off.
    StopIfPaused();
}

void AudioPlayerComponent::StopIfPaused() const {
    if (_soundEmitter.IsPaused()) _soundEmitter.Stop();
}

} // namespace dravelund

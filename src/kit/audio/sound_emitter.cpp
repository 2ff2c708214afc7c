/*
 * Plays clips on a reusable audio source and gives callers a handle to a single play. The handle's
 * calls reach the source through Sound::Source, which turns null once the emitter is disabled, so
 * an old handle can't disturb the emitter's next play. Fades run on the emitter, one at a time.
 */
#include "kit/audio/sound_emitter.h"

#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_config.h"

namespace dravelund {

void SoundEmitter::Awake() {
    _audioSource = GetComponent<AudioSource>();
    _audioSource->PlayOnAwake = false;
}

void SoundEmitter::Play(AssetRef<AudioClip> clip, const BaseAudioClipData& data, const AudioConfigSo& config,
                        AssetRef<AudioMixerGroup> group) {
    AudioSource& source = *_audioSource;
    ApplyConfig(source, config);
    source.Output = group;
    source.Clip = clip;
    source.Loop = data.Loop();
    // Kept as well as applied, since fades change the source's volume and FadeOut needs the clip's
    // own to return to.
    source.Volume = _defaultVolume = data.Volume();
    source.Play();
}

Routine SoundEmitter::Fade(float value, float duration) {
    return OrsikTweenExtensions::DoFloat(_audioSource->Volume, value, duration,
                                         [this](float volume) { _audioSource->Volume = volume; });
}

Routine SoundEmitter::FadeAndStop(float duration) {
    co_await Fade(0, duration);
    _audioSource->Stop();
}

// Takes the lifetime of the present play. OnDisable ends it, though the emitter itself lives on.
Sound::Sound(SoundEmitter& emitter) : _emitter(emitter), _play(emitter._currentPlay.GetLifetime()) {}

Ref<AudioSource> Sound::Source() const {
    return _emitter && _play ? Ref<AudioSource>(_emitter->Source().Get(), _play) : nullptr;
}

void Sound::Pause() const {
    if (Source()) Source()->Pause();
}

void Sound::Resume() const {
    // Only a paused source is played, so a call on one that is running or stopped does nothing.
    if (IsPaused()) Source()->Play();
}

void Sound::Stop() const {
    if (Source()) Source()->Stop();
}

void Sound::SetLoop(bool loop) const {
    if (Source()) Source()->Loop = loop;
}

void Sound::SetParent(GameObject& parent) const {
    if (Source()) _emitter->GetObject().SetParent(&parent);
}

void Sound::FadeTo(float value, float duration) const {
    if (!Source()) return Log::Warning("SoundEmitter is inactive");
    _emitter->_fadeCoroutine.Start(_emitter->Fade(value, duration));
}

void Sound::FadeOut(float duration) const {
    // Without an emitter the 0 is never used: FadeTo logs its warning and returns.
    FadeTo(_emitter ? _emitter->_defaultVolume : 0, duration);
}

void Sound::FadeInThenStop(float duration) const {
    if (!Source()) return Log::Warning("SoundEmitter is inactive.");
    _emitter->_fadeCoroutine.Start(_emitter->FadeAndStop(duration));
}

} // namespace dravelund

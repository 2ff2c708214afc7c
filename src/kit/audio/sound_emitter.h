#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/audio/audio_source.h"

namespace dravelund {

class AudioConfigSo;
class BaseAudioClipData;

// A pooled audio source that serves one play after another. Only the manager keeps one; callers get a Sound.
class SoundEmitter : public Component {
public:
    void Play(AssetRef<AudioClip> clip, const BaseAudioClipData& data, const AudioConfigSo& config,
              AssetRef<AudioMixerGroup> group);

    const Ref<AudioSource>& Source() const { return _audioSource; }
    // Playing, or paused on the way.
    bool IsBusy() const { return _audioSource && (_audioSource->IsPlaying() || _audioSource->IsPaused()); }

private:
    friend class Sound;

    void Awake() override;
    void OnDisable() override { _currentPlay.Reset(); }

    Routine Fade(float value, float duration);
    Routine FadeAndStop(float duration);

    Ref<AudioSource> _audioSource;
    // Ends as the emitter goes back to the pool.
    Owner _currentPlay;
    ExCoroutine _fadeCoroutine{this};
    float _defaultVolume = 1;
};

// One play of a clip. Once that is over nothing here has any effect, except that a fade logs a warning.
class Sound {
public:
    Sound() = default;
    explicit Sound(SoundEmitter& emitter);

    // It was given an emitter and that still exists, even if the play is over.
    explicit operator bool() const { return bool(_emitter); }
    bool IsPlaying() const { return Source() && Source()->IsPlaying(); }
    bool IsPaused() const { return Source() && Source()->IsPaused(); }
    bool IsLooping() const { return Source() && Source()->Loop; }
    // False once the play is over.
    Ref<AudioSource> Source() const;

    void Pause() const;
    // From where it was paused.
    void Resume() const;
    void Stop() const;
    void SetLoop(bool loop) const;
    // It then follows that object, and ends if the object is deactivated or destroyed.
    void SetParent(GameObject& parent) const;

    // A fade replaces the one before.
    void FadeTo(float value, float duration) const;
    // "In" is into silence, and "out" is out of it, to the clip's own volume.
    void FadeIn(float duration) const { FadeTo(0, duration); }
    void FadeOut(float duration) const;
    void FadeInThenStop(float duration) const;

private:
    Ref<SoundEmitter> _emitter;
    Lifetime _play;
};

} // namespace dravelund

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace dravelund::engine {

class Channel;

enum class AudioRolloffMode { Logarithmic, Linear };

// How a source sounds, whatever it plays.
struct AudioSettings {
    void Describe(Fields& fields);

    bool Mute = false;
    float Pitch = 1;
    // From -1 (left) to 1.
    float PanStereo = 0;

    // How much its place matters: from 0, heard alike everywhere, to 1, faded and panned as the listener finds it.
    float SpatialBlend = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0.1f;
    float MaxDistance = 50;
    // In degrees. At 180 it surrounds the listener, and has no side.
    int Spread = 0;

    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    // These change nothing that is heard: the mixer has no effects, reverb zones or Doppler shift.
    float ReverbZoneMix = 1;
    float DopplerLevel = 1;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
};

// Plays one clip at a time, until it ends, is stopped or the component is disabled. It keeps its own place in the clip,
// on unscaled engine time, so it behaves alike with a device and without. Changes are heard from the end of the frame.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    void Describe(Fields& fields) override;

    // From the start of Clip; if it is paused in that clip, from there. Nothing without a clip, or while disabled.
    void Play();
    // From the start, and counting as playing while it waits.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip.
    float PlayTime() const { return static_cast<float>(_time); }

    AssetRef<AudioClip> Clip;
    AssetRef<AudioMixerGroup> Output;
    float Volume = 1;
    bool Loop = false;
    bool PlayOnAwake = false;
    // When the device runs out of voices, the lower numbers are heard.
    int Priority = 128;
    AudioSettings Settings;

private:
    friend class AudioOutput;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // Once a frame while it plays or is paused.
    void Advance(float seconds);
    void Sound(bool paused);

    AssetRef<AudioClip> _playing;
    std::unique_ptr<Channel> _channel;
    double _time = 0;
    float _delay = 0;
    bool _paused = false;
    bool _listed = false;
};

} // namespace dravelund::engine

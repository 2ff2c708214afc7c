#pragma once

#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_config.h"
#include "kit/audio/sound_emitter.h"

namespace dravelund {

// Plays a clip through the manager each time it is enabled, and holds it while the run is paused.
class AudioPlayerComponent : public Component {
public:
    enum class Mode { HardReference, WeakReference };

    void Describe(Fields& fields) override;

    // A frame and the delay from now. Does nothing while a play is waiting to start.
    void Play();

    bool IsHardReference() const { return _mode == Mode::HardReference; }
    bool IsWeakReference() const { return _mode == Mode::WeakReference; }

private:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override;
    void OnDestroy() override { StopIfPaused(); }

    Routine CreateSoundEmitter();
    // Nobody else would resume it, and it would keep its emitter for ever.
    void StopIfPaused() const;

    Mode _mode = Mode::HardReference;
    AssetRef<AudioClipData> _clip;
    AssetRef<AudioClipRef> _reference;
    AssetRef<AudioConfigSo> _optionalConfig;
    bool _stopOnDisable = false;
    float _delayBeforePlay = 0;
    // As for a Sound, the fade out is the one at the start, and the fade in the one at the end.
    bool _requireFadeOut = false;
    float _fadeOutDuration = 1;
    bool _requireFadeIn = false;
    float _fadeInDuration = 1;
    bool _pauseOnTimePause = true;

    RoutineHandle _starting;
    Sound _soundEmitter;
};

} // namespace dravelund

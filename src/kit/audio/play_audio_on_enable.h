#pragma once

#include "engine/audio/audio_source.h"

namespace dravelund {

// Plays an audio source of its own, outside the manager's pool, each time it is enabled.
class PlayAudioOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

    // Into silence.
    void FadeIn();

private:
    void Awake() override;
    void OnEnable() override;

    Ref<AudioSource> _source;
    // Half the time it then plays lower, by _pitchDiv.
    bool _randomizePitch = false;
    float _pitchDiv = 0;
    float _delay = 0;
    float _fadeInDuration = 0.3f;
    float _defaultVolume = 1;
};

} // namespace dravelund

/*
 * Starts its audio source on each enabling, after a delay and with an optional random drop in
 * pitch.
 */
#include "kit/audio/play_audio_on_enable.h"

#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"

namespace dravelund {

void PlayAudioOnEnable::Describe(Fields& fields) {
    fields("source", _source).Required();
    fields("randomizePitch", _randomizePitch);
    fields("pitchDiv", _pitchDiv).Between(0, 0.9);
    fields("delay", _delay).AtLeast(0);
    fields("fadeInDuration", _fadeInDuration).AtLeast(0);
    fields.Operation("FadeIn", [this] { FadeIn(); });
}

void PlayAudioOnEnable::Awake() {
    _defaultVolume = _source->Volume;
}

void PlayAudioOnEnable::OnEnable() {
    // An earlier FadeIn leaves the volume at 0, so the one noted in Awake is put back.
    _source->Volume = _defaultVolume;
    _source->PlayDelayed(_delay);
    // The whole-number range yields -1 or 0: a _pitchDiv of 0.2 gives a pitch of 0.8 or 1.
    if (_randomizePitch) _source->Settings.Pitch = _pitchDiv * Random::Range(-1, 1) + 1;
}

void PlayAudioOnEnable::FadeIn() {
    StartRoutine(OrsikTweenExtensions::DoFloat(_source->Volume, 0, _fadeInDuration,
                                               [this](float volume) { _source->Volume = volume; }));
}

} // namespace dravelund

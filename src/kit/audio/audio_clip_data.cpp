/*
 * Reads the settings of playable clips and picks the clip for each request; the derived types read
 * the shared fields first, then their own.
 */
#include "kit/audio/audio_clip_data.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"

namespace dravelund {

void BaseAudioClipData::Describe(Fields& fields) {
    fields("volume", _volume).Between(0, 1);
    fields("loop", _loop);
    fields("audioMixerGroupEnum", _audioMixerGroupEnum);
    fields("minTimeBetweenInstances", _minTimeBetweenInstances).AtLeast(0);
}

void AudioClipSo::Describe(Fields& fields) {
    AudioClipData::Describe(fields);
    fields("audioClip", _audioClip).Required();
}

void AudioClipSetSo::Describe(Fields& fields) {
    AudioClipData::Describe(fields);
    fields("audioClip", _audioClip).NotEmpty();
}

AssetRef<AudioClip> AudioClipSetSo::GetClip() const {
    // Drawn anew at each call, so a caller that needs the same clip twice must keep the result.
    return SampleOne(_audioClip);
}

void AudioClipRef::Describe(Fields& fields) {
    BaseAudioClipData::Describe(fields);
    fields("mode", _mode);
    fields("reference", _reference);
    fields("references", _references);
    // Only the field that the mode uses is tested; the other may be filled and is ignored.
    fields.Check([this] { return IsSingleMode() ? bool(_reference) : !_references.empty(); }, "It names no clip");
}

AssetReference AudioClipRef::AudioRef() const {
    return IsRandomMode() ? SampleOne(_references) : _reference;
}

} // namespace dravelund

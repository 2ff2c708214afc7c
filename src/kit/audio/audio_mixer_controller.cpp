/*
 * Translates normalised volumes to decibels and writes them to the mixer's groups, found by name
 * at each call. The volumes live in the groups themselves, so every copy of a controller made for
 * one mixer sees the same state. A fade looks its group up once, then writes to it directly at
 * each step.
 */
#include "kit/audio/audio_mixer_controller.h"

#include "core/utils/tweens.h"
#include "engine/base/log.h"

namespace dravelund {
// The inverse of NormalizedToMixerValue, also without a clamp: -10 dB gives (-10 + 40) / 40 =
// 0.75, and anything under -40 dB comes out negative.
float AudioMixerController::MixerValueToNormalized(float decibels) {
    return (decibels - _lowerBound) / -_lowerBound;
}

// 0.5 gives -20 dB and 1 gives 0 dB. There is no clamp, so 1.5 would boost the group by 20 dB.
float AudioMixerController::NormalizedToMixerValue(float normalized) {
    return LerpNoClamp(_lowerBound, 0, normalized);
}

void AudioMixerController::SetGroupVolume(std::string_view groupName, float normalizedVolume) const {
    const float decibels = NormalizedToMixerValue(normalizedVolume);
    // The bottom of the scale, -40 dB, can still be heard, so a volume of 0 or less takes the mute
    // level instead.
    TrySetGroupVolume(groupName, decibels <= _lowerBound ? _muteLevel : decibels);
    Log::Info("AudioMixer.SetGroupVolume: {0} n: {1} db: {2}", groupName, normalizedVolume,
              TryGetGroupVolume(groupName));
}

float AudioMixerController::GetGroupVolume(std::string_view groupName) const {
    return MixerValueToNormalized(TryGetGroupVolume(groupName));
}

Routine AudioMixerController::LerpGroupVolume(std::string groupName, float normalizedValue, float duration) const {
    // On a copy, because whoever runs the routine may outlast the manager that holds this.
    return Fade(*this, std::move(groupName), normalizedValue, duration);
}

Routine AudioMixerController::Fade(AudioMixerController mixer, std::string groupName, float normalizedValue,
                                   float duration) {
    // A missing group is told of as the fade looks for it, and again as it reads where to start from.
    const AssetRef<AudioMixerGroup> group = mixer.FindOrComplain(groupName);
    // Starting from the present level lets a fade that replaces a stopped one go on without a
    // jump.
    const float start = mixer.TryGetGroupVolume(groupName);
    co_await OrsikTweenExtensions::DoFloat(start, NormalizedToMixerValue(normalizedValue), duration,
                                           [group](float decibels) {
                                               if (group) group->Decibels = decibels;
                                           });
    // The tween ends at -40 dB, and this last step makes it silent. The exact comparison holds
    // because the target is the caller's own number, not a computed one. A fade stopped early
    // never gets here.
    if (normalizedValue == 0) mixer.MuteGroup(groupName);
}

void AudioMixerController::MuteGroup(std::string_view groupName) const {
    TrySetGroupVolume(groupName, _muteLevel);
}

bool AudioMixerController::GroupExists(std::string_view groupName) const {
    // A controller without a mixer has no groups, so reads and writes through it log the error and
    // change nothing.
    return _audioMixer && _audioMixer->Find(groupName);
}

float AudioMixerController::TryGetGroupVolume(std::string_view groupName) const {
    const AssetRef<AudioMixerGroup> group = FindOrComplain(groupName);
    return group ? group->Decibels : 0;
}

void AudioMixerController::TrySetGroupVolume(std::string_view groupName, float decibels) const {
    if (const AssetRef<AudioMixerGroup> group = FindOrComplain(groupName)) group->Decibels = decibels;
}

AssetRef<AudioMixerGroup> AudioMixerController::FindOrComplain(std::string_view groupName) const {
    if (GroupExists(groupName)) return _audioMixer->Find(groupName);
    Log::Error("AudioMixer group [{0}] was not found", groupName);
    return nullptr;
}

} // namespace dravelund

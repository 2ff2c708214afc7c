#pragma once

#include "engine/audio/audio_mixer.h"

namespace dravelund {

namespace AudioMixerConstants {
constexpr char MasterVolumeGroup[] = "Master";
constexpr char SfxVolumeGroup[] = "Sfx";
constexpr char AbilitiesSfxVolumeGroup[] = "Abilities";
constexpr char MusicVolumeGroup[] = "Music";
} // namespace AudioMixerConstants

// Sets the mixer's groups by name, on a scale where 1 is 0 dB, 0 is mute, and between them lie 40 dB.
// An unknown name logs an error, and reads as 0 dB.
class AudioMixerController {
public:
    explicit AudioMixerController(AssetRef<AudioMixer> audioMixer = nullptr) : _audioMixer(audioMixer) {}

    void SetGroupVolume(std::string_view groupName, float normalizedVolume) const;
    // A muted group reads as -1.
    float GetGroupVolume(std::string_view groupName) const;
    // Evenly in decibels. A lerp to 0 heads for the bottom of the scale, and mutes as it ends.
    Routine LerpGroupVolume(std::string groupName, float normalizedValue, float duration) const;
    void MuteGroup(std::string_view groupName) const;
    bool GroupExists(std::string_view groupName) const;

    // These are in decibels.
    float TryGetGroupVolume(std::string_view groupName) const;
    float GetGroupVolumeRaw(std::string_view groupName) const { return TryGetGroupVolume(groupName); }
    void TrySetGroupVolume(std::string_view groupName, float decibels) const;

    static float MixerValueToNormalized(float decibels);
    static float NormalizedToMixerValue(float normalized);
    static float LerpNoClamp(float a, float b, float t) { return a + (b - a) * t; }

private:
    static constexpr float _muteLevel = AudioMixerGroup::SilentDecibels;
    // The decibels of a normalised 0, where a volume is muted.
    static constexpr float _lowerBound = -40;

    static Routine Fade(AudioMixerController mixer, std::string groupName, float normalizedValue, float duration);
    AssetRef<AudioMixerGroup> FindOrComplain(std::string_view groupName) const;

    AssetRef<AudioMixer> _audioMixer;
};

} // namespace dravelund

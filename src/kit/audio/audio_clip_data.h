#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/content/asset_reference.h"

#include <vector>

// What the game plays: clips, with how loud and into which mixer group.
namespace dravelund {

enum class AudioMixerGroupEnum { MasterVolumeGroup, SfxVolumeGroup, AbilitiesSfxVolumeGroup, MusicVolumeGroup };

class BaseAudioClipData : public Asset {
public:
    void Describe(Fields& fields) override;

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    bool Loop() const { return _loop; }
    AudioMixerGroupEnum Group() const { return _audioMixerGroupEnum; }
    // In real seconds. A clip that is asked for again sooner is not played.
    float MinTimeBetweenInstances() const { return _minTimeBetweenInstances; }

private:
    float _volume = 1;
    bool _loop = false;
    AudioMixerGroupEnum _audioMixerGroupEnum = AudioMixerGroupEnum::MasterVolumeGroup;
    float _minTimeBetweenInstances = 0.05f;
};

class AudioClipData : public BaseAudioClipData {
public:
    virtual AssetRef<AudioClip> GetClip() const = 0;
};

class AudioClipSo : public AudioClipData {
public:
    void Describe(Fields& fields) override;
    AssetRef<AudioClip> GetClip() const override { return _audioClip; }
    void SetClip(AssetRef<AudioClip> clip) { _audioClip = clip; }

private:
    AssetRef<AudioClip> _audioClip;
};

// One of several clips, at random.
class AudioClipSetSo : public AudioClipData {
public:
    void Describe(Fields& fields) override;
    AssetRef<AudioClip> GetClip() const override;

private:
    std::vector<AssetRef<AudioClip>> _audioClip;
};

// A clip, or one of several at random, that is loaded when it is wanted.
class AudioClipRef : public BaseAudioClipData {
public:
    enum class Mode { Single, Random };

    void Describe(Fields& fields) override;

    AssetReference AudioRef() const;
    bool IsSingleMode() const { return _mode == Mode::Single; }
    bool IsRandomMode() const { return _mode == Mode::Random; }

private:
    Mode _mode = Mode::Single;
    AssetReference _reference;
    std::vector<AssetReference> _references;
};

} // namespace dravelund

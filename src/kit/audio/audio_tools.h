#pragma once

#include "kit/audio/audio_clip_data.h"
#include "kit/audio/sound_emitter.h"

// For whoever works on the sound. No shipped scene carries them.
namespace dravelund {

// Tries sounds without cooking them: replaces each listed clip with Audio/<path>.wav of the data folder.
class LoadAudioFromResources : public Component {
public:
    struct ClipPathPair {
        void Describe(Fields& fields);

        AssetRef<AudioClipSo> Clip;
        std::string Path;
    };

    void Describe(Fields& fields) override;

private:
    void Start() override;

    std::vector<ClipPathPair> _list;
};

// A list of clips to play, stop and level by hand.
class InGameTestAudioPlayer : public Component {
public:
    class AudioData {
    public:
        void Describe(Fields& fields);

        AssetRef<AudioClipData> Clip() const { return _audioClipSo; }
        float Volume() const { return _audioClipSo ? _audioClipSo->Volume() : 0; }
        void SetVolume(float volume) const { _audioClipSo->SetVolume(volume); }
        void Play();
        void Stop();

    private:
        AssetRef<AudioClipData> _audioClipSo;
        Sound _soundEmitter;
    };

    void Describe(Fields& fields) override;
    // Keeps only the first entry for each clip.
    void OnLoaded() override;

    std::vector<AudioData>& AudioClips() { return _audioClips; }

private:
    std::vector<AudioData> _audioClips;
};

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class AudioClipRef;

// A track of the game's music, with what the interface says about it.
class MusicClipSo : public Asset {
public:
    void Describe(Fields& fields) override;
    // None of its three texts is empty or only spaces.
    bool ValidateData() const;

    // The save knows it by this.
    const std::string& ClipId() const { return _clipId; }
    // The title, in the player's language.
    const LocalizationKey& ClipName() const { return _clipName; }
    const std::string& ArtistName() const { return _artistName; }
    // Loaded when it is to play.
    const AssetRef<dravelund::AudioClipRef>& AudioClipRef() const { return _audioClipRef; }

private:
    std::string _clipId;
    LocalizationKey _clipName;
    std::string _artistName;
    AssetRef<dravelund::AudioClipRef> _audioClipRef;
};

// Both are published to the game world, where the sound module hands them to the run's audio controller.
struct PlayMusicEvent {
    AssetRef<dravelund::MusicClipSo> MusicClipSo;
};

struct DisableMusicEvent {
    AssetRef<dravelund::MusicClipSo> MusicClipSo;
};

} // namespace dravelund

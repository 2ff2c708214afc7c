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

    std::string ClipId;       // The save knows it by this.
    LocalizationKey ClipName; // The title, in the player's language.
    std::string ArtistName;
    AssetRef<dravelund::AudioClipRef> AudioClipRef;
};

// Both are published to the game world, where the sound module hands them to the run's audio controller.
struct PlayMusicEvent {
    AssetRef<dravelund::MusicClipSo> MusicClipSo;
};

struct DisableMusicEvent {
    AssetRef<dravelund::MusicClipSo> MusicClipSo;
};

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class MusicClipSo;

// The run's music: the stage's track, or a boss's in its place.
// TODO: switch the music emitter between the tracks, with the stage's own track.
class InGameAudioController {
public:
    // Ignores the track that is already playing.
    void PlayBossTrack(MusicClipSo& track);
    // Only when that track is the one playing.
    void DisableBossTrackAndPlayStageTrack(MusicClipSo& track);

    // Empty while the stage's track plays.
    AssetRef<MusicClipSo> ActiveBossTrack() const { return _activeBossTrack; }

private:
    AssetRef<MusicClipSo> _activeBossTrack;
};

} // namespace dravelund

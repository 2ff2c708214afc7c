/*
 * Remembers which boss track is active, comparing tracks by address.
 */
#include "presentation/audio/in_game_audio_controller.h"

#include "presentation/audio/music_clip.h"

namespace dravelund {

void InGameAudioController::PlayBossTrack(MusicClipSo& track) {
    if (_activeBossTrack.Get() == &track) return;
    _activeBossTrack = track;
}

void InGameAudioController::DisableBossTrackAndPlayStageTrack(MusicClipSo& track) {
    // A boss whose track has since been replaced must not clear its successor's.
    if (_activeBossTrack.Get() != &track) return;
    _activeBossTrack = nullptr;
}

} // namespace dravelund

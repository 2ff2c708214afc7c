/*
 * Gathers the tracks that belong to a player, then evaluates them or finds their latest end for
 * one state name.
 */
#include "engine/timeline/track.h"

#include "engine/scene/template.h"

namespace dravelund::engine {

void Track::Describe(Fields& fields) {
    fields("state", _state);
}

const std::vector<Ref<Track>>& TrackPlayer::Tracks() {
    if (!_tracks) {
        // Searched once and kept, so a track added later is not picked up. Tracks under a nested
        // player are dropped, as that one plays them.
        _tracks = GetObject().GetComponentsInChildren<Track>(true);
        std::erase_if(*_tracks, [this](const Ref<Track>& track) {
            return track->GetObject().GetComponentInParent<TrackPlayer>() != this;
        });
    }
    return *_tracks;
}

void TrackPlayer::EvaluateTracks(float time, std::string_view state) {
    for (const Ref<Track>& track : Tracks())
        if (track && track->Enabled() && track->State() == state) track->Evaluate(time);
}

float TrackPlayer::EndOfTracks(std::string_view state) {
    float end = 0;
    // Disabled tracks count too, unlike in EvaluateTracks.
    for (const Ref<Track>& track : Tracks())
        if (track && track->State() == state) end = std::max(end, track->EndTime());
    return end;
}

} // namespace dravelund::engine

#pragma once

#include "engine/scene/authored_event.h"
#include "engine/timeline/track.h"

namespace dravelund::engine {

struct TimelineMarker {
    void Describe(Fields& fields);

    float Time = 0;
    AuthoredEvent Call;
};

// Plays a timeline on engine time: the tracks on its object and below, and markers that call something as the time
// passes them. A marker that pauses it leaves it exactly there.
class PlayableDirector : public TrackPlayer {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    // On from where it is; from the start once it has ended.
    void Play();
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing.value_or(_playOnAwake); }

    float CurrentTime() const { return _time; }
    // Jumps there and shows it. The markers up to that time, and at it, are not called.
    void SetTime(float time);
    // Up to the last key, clip or marker.
    float Duration();

private:
    void Update() override;

    void Show(float time);
    // False when a marker has paused it or made it jump.
    bool PassMarkers(float until);

    std::vector<TimelineMarker> _markers;
    bool _playOnAwake = true;
    bool _loop = false;

    float _time = 0;
    std::size_t _nextMarker = 0;
    std::optional<bool> _playing; // Unset until somebody says, which may be before it wakes.
    bool _ended = false;
};

} // namespace dravelund::engine

/*
 * Raises the markers that have come due and poses the tracks at each new time. Update moves the
 * time on, and PassMarkers stops at each due marker on the way. _nextMarker is the index of the
 * first marker not yet called, which has meaning only in the sorted list that OnLoaded leaves. A
 * marker's call may pause the director or make it jump, and Update then gives up the rest of its
 * step.
 */
#include "engine/timeline/playable_director.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"

namespace dravelund::engine {

void TimelineMarker::Describe(Fields& fields) {
    fields("time", Time).AtLeast(0);
    fields("call", Call);
}

void PlayableDirector::Describe(Fields& fields) {
    fields("markers", _markers);
    fields("playOnAwake", _playOnAwake);
    fields("loop", _loop);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Pause", [this] { Pause(); });
}

void PlayableDirector::OnLoaded() {
    std::ranges::sort(_markers, {}, &TimelineMarker::Time);
}

void PlayableDirector::Play() {
    if (_ended) SetTime(0);
    _playing = true;
}

void PlayableDirector::SetTime(float time) {
    // With markers at 0, 1 and 2, SetTime(1) leaves index 2, but SetTime(0) leaves 0, so a marker
    // at the very start is still called.
    const auto next = std::ranges::upper_bound(_markers, time, {}, &TimelineMarker::Time);
    _nextMarker = time > 0 ? next - _markers.begin() : 0;
    _ended = false;
    Show(time);
}

float PlayableDirector::Duration() {
    return std::max(EndOfTracks(), _markers.empty() ? 0 : _markers.back().Time);
}

void PlayableDirector::Show(float time) {
    _time = time;
    EvaluateTracks(time);
}

void PlayableDirector::Update() {
    if (!IsPlaying()) return;
    const float duration = Duration(), target = _time + Time::Delta();
    if (!PassMarkers(target)) return;
    if (target < duration) return Show(target);
    if (_loop && duration > 0) {
        // With a duration of 2, a target of 2.5 starts the markers over and shows 0.5.
        _nextMarker = 0;
        return Show(std::fmod(target, duration));
    }
    Show(duration);
    _playing = false;
    _ended = true;
}

bool PlayableDirector::PassMarkers(float until) {
    const auto nextIsBy = [&](float time) {
        return _nextMarker < _markers.size() && _markers[_nextMarker].Time <= time;
    };
    while (nextIsBy(until)) {
        const float time = _markers[_nextMarker].Time;
        Show(time);
        // Markers that share a time are all called, whichever of them pauses.
        while (_time == time && nextIsBy(time))
            Guarded([&] { _markers[_nextMarker++].Call.Raise(); });
        if (!IsPlaying() || _time != time) return false;
    }
    return true;
}

} // namespace dravelund::engine

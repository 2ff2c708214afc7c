/*
 * Plays the tracks of one state in a loop, working the state out from the parameters each time
 * instead of storing it. SetBool restarts the clock only if the outcome changes, and LateUpdate
 * applies the current time before moving it on, so that a new state shows its time 0.
 */
#include "engine/timeline/animator.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"

namespace dravelund::engine {

void Animator::Describe(Fields& fields) {
    fields("parameters", _parameters);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    if (!std::ranges::count(_parameters, parameter))
        throw Error("The animator of {0} has no parameter \"{1}\"", GetObject().Path(), parameter);
    // This view points into _parameters, not _true, so the erase below cannot leave it dangling.
    const std::string_view before = State();
    if (value)
        _true.insert(parameter);
    else
        _true.erase(parameter);
    // With "run" listed before "jump" and true, setting "jump" leaves the clock alone; clearing
    // "run" afterwards starts "jump" from 0.
    if (State() != before) _time = 0;
}

std::string_view Animator::State() const {
    for (const std::string& parameter : _parameters)
        if (GetBool(parameter)) return parameter;
    return {};
}

void Animator::LateUpdate() {
    const std::string_view state = State();
    EvaluateTracks(_time, state);
    const float length = EndOfTracks(state);
    // The check keeps fmod from dividing by 0, which would give NaN. At a length of 2, 1.9 plus
    // 0.2 wraps to 0.1.
    _time = length > 0 ? std::fmod(_time + Time::Delta(), length) : 0;
}

} // namespace dravelund::engine

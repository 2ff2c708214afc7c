#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelund::engine {

// A component that poses its own object for a given time. It is played by the nearest TrackPlayer on that object or
// above it, whether the object is active or not.
class Track : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Evaluate(float time) = 0;
    virtual float EndTime() const = 0;

    // Under an Animator, the parameter that it plays for.
    const std::string& State() const { return _state; }

private:
    std::string _state;
};

class TrackPlayer : public Component {
protected:
    void EvaluateTracks(float time, std::string_view state = {});
    float EndOfTracks(std::string_view state = {});

private:
    // Found when first needed.
    const std::vector<Ref<Track>>& Tracks();

    std::optional<std::vector<Ref<Track>>> _tracks;
};

} // namespace dravelund::engine

#pragma once

#include "engine/animation/keyframes.h"
#include "engine/timeline/track.h"

namespace dravelund::engine {

// Keeps its object active from one time until another, or for good, and inactive otherwise.
class ActivationTrack : public Track {
public:
    void Describe(Fields& fields) override;
    void Evaluate(float time) override;
    float EndTime() const override { return _until.value_or(_from); }

private:
    float _from = 0;
    std::optional<float> _until;
};

// Moves, scales, turns and tints its object by keys in seconds. What has no keys is left alone.
class KeyedTrack : public Track {
public:
    void Describe(Fields& fields) override;
    void Evaluate(float time) override;
    float EndTime() const override;

private:
    void SetPosition(Vec2 position) const;
    void SetColor(Color color) const;

    // Local, in the plane; in the interface, from the anchor.
    VectorCurve _position;
    VectorCurve _scale;
    // In degrees.
    AnimationCurve _rotation;
    // Of a sprite renderer, an image or a label.
    Gradient _color;
};

} // namespace dravelund::engine

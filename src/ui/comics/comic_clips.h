#pragma once

#include "engine/base/color.h"
#include "engine/timeline/clip_track.h"

namespace dravelund::engine {
class CanvasGroup;
class SpriteRenderer;
} // namespace dravelund::engine

namespace dravelund::comics {

// What a fade clip does to its object while it plays: each clip makes one with a copy of its values.
struct CanvasGroupAnimationBehaviour {
    void Apply(engine::CanvasGroup& group, float weight) const;

    float StartAlpha = 0, TargetAlpha = 1;
};

struct ShowAnimationBehaviour {
    void Apply(engine::SpriteRenderer& renderer, float weight) const;

    Color StartColor, FinishColor;
};

// Fades a group of the interface, such as a caption, by the clip's weight.
class CanvasGroupAnimationClip : public engine::TimelineClip {
public:
    void Describe(Fields& fields);
    CanvasGroupAnimationBehaviour CreateBehaviour() const { return {_startAlpha, _targetAlpha}; }

private:
    float _startAlpha = 0, _targetAlpha = 1;
};

// Tints a sprite, such as a panel, from one colour to another by the clip's weight.
struct ShowAnimationClip : engine::TimelineClip {
    void Describe(Fields& fields);
    ShowAnimationBehaviour CreateBehaviour() const { return {StartColor, FinishColor}; }

    Color StartColor = Color::Black, FinishColor = Color::White;
};

class CanvasGroupAnimationTrack : public engine::ClipTrack<CanvasGroupAnimationClip> {
protected:
    void Apply(const CanvasGroupAnimationClip& clip, float weight) override;
};

class ShowAnimationTrack : public engine::ClipTrack<ShowAnimationClip> {
protected:
    void Apply(const ShowAnimationClip& clip, float weight) override;
};

// Holds the timeline for the length of its clips and changes nothing, as a pause to be looked at.
class PauseControlTrack : public engine::ClipTrack<engine::TimelineClip> {
protected:
    void Apply(const engine::TimelineClip& /*clip*/, float /*weight*/) override {}
};

} // namespace dravelund::comics

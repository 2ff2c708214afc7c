/*
 * Blends a canvas group's alpha or a sprite's colour between a clip's two values. For each weight
 * it is given, a track makes a behaviour from the clip and applies it to the component on its own
 * object.
 */
#include "ui/comics/comic_clips.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"

namespace dravelund::comics {

void CanvasGroupAnimationBehaviour::Apply(CanvasGroup& group, float weight) const {
    // From 0.2 to 1, a weight of 0.5 gives 0.6.
    group.SetAlpha(StartAlpha + (TargetAlpha - StartAlpha) * weight);
}

void ShowAnimationBehaviour::Apply(SpriteRenderer& renderer, float weight) const {
    // The clamp keeps the colour between its two ends.
    renderer.SetColor(StartColor + (FinishColor - StartColor) * Clamp01(weight));
}

void CanvasGroupAnimationClip::Describe(Fields& fields) {
    TimelineClip::Describe(fields);
    fields("startAlpha", _startAlpha);
    fields("targetAlpha", _targetAlpha);
}

void ShowAnimationClip::Describe(Fields& fields) {
    TimelineClip::Describe(fields);
    fields("startColor", StartColor);
    fields("finishColor", FinishColor);
}

void CanvasGroupAnimationTrack::Apply(const CanvasGroupAnimationClip& clip, float weight) {
    // The track's object must carry a CanvasGroup, as the result is dereferenced directly.
    clip.CreateBehaviour().Apply(*GetComponent<CanvasGroup>(), weight);
}

void ShowAnimationTrack::Apply(const ShowAnimationClip& clip, float weight) {
    clip.CreateBehaviour().Apply(*GetComponent<SpriteRenderer>(), weight);
}

} // namespace dravelund::comics

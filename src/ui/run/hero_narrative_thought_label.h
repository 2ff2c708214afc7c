#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "shell/scene_loading/loading_caption.h"

namespace dravelund {

// Quotes one of the chosen hero's thoughts on the loading screen.
class HeroNarrativeThoughtLabel : public Component, public ILoadingCaption {
public:
    void Describe(Fields& fields) override;

    // Stays hidden when the hero has none.
    void Show() override;
    void Hide() override;

private:
    void Fade(float from, float to, float duration);

    Ref<Label> _label;
    Ref<CanvasGroup> _canvasGroup;
    float _appearDuration = 0.35f;
    float _disappearDuration = 1;
    RoutineHandle _fade;
};

} // namespace dravelund

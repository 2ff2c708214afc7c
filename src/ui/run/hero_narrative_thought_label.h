#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace dravelund {

// Quotes one of the chosen hero's thoughts on the loading screen.
class HeroNarrativeThoughtLabel : public Component {
public:
    void Describe(Fields& fields) override;

    // Stays hidden when the hero has none.
    void Show();
    void Hide();

private:
    void Fade(float from, float to, float duration);

    Ref<Label> _label;
    Ref<CanvasGroup> _canvasGroup;
    float _appearDuration = 0.5f;
    float _disappearDuration = 0.3f;
    RoutineHandle _fade;
};

} // namespace dravelund

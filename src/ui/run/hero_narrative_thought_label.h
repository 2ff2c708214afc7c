#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "shell/scene_loading/loading_caption.h"

#include <functional>

namespace dravelund {

// Quotes one of the chosen hero's thoughts on the loading screen.
class HeroNarrativeThoughtLabel : public Component, public ILoadingCaption {
public:
    void Describe(Fields& fields) override;

    // Stays hidden when the hero has none.
    void Show() override;
    void Hide() override;

private:
    std::function<void(float)> SetAlpha() const;
    static void Fade(Routine fade);

    Ref<Label> _label;
    Ref<CanvasGroup> _canvasGroup;
    float _appearDuration = 0.35f;
    float _disappearDuration = 1;
};

} // namespace dravelund

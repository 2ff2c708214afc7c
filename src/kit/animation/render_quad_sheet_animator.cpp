/*
 * Looks up animations by name and hands them to the quad's provider, which Awake fetches and the
 * later calls need.
 */
#include "kit/animation/render_quad_sheet_animator.h"

#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "kit/quads/render_quad_component_provider.h"

namespace dravelund {

void RenderQuadSheetAnimator::Describe(Fields& fields) {
    fields("hasStartAnimation", _hasStartAnimation);
    fields("startAnimation", _startAnimation);
    fields("animations", _animations);
    // The name counts only with the flag set, just as in OnEnable.
    fields.Check([this] { return !_hasStartAnimation || _animations.Contains(_startAnimation); },
                 "startAnimation is not among the animations");
}

void RenderQuadSheetAnimator::SetAnimation(const std::string& name) {
    // Require gets this object's name for its error; GetAnimationByName goes through At, which is
    // not given it.
    _renderQuad->SetAnimation(_animations.Require(name, Name()));
}

const SheetAnimation& RenderQuadSheetAnimator::GetAnimationByName(const std::string& name) const {
    return _animations.At(name)->Animation();
}

void RenderQuadSheetAnimator::Awake() {
    _renderQuad = GetComponent<RenderQuadComponentProvider>();
}

void RenderQuadSheetAnimator::OnEnable() {
    if (_hasStartAnimation) _renderQuad->SetAnimation(GetAnimationByName(_startAnimation));
}

} // namespace dravelund

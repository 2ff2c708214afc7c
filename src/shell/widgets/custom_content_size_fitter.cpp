/*
 * Fits a rectangle to its content one axis at a time, and then hands the fitted size to its parent
 * if told to.
 */
#include "shell/widgets/custom_content_size_fitter.h"

#include "engine/content/fields.h"

namespace dravelund {

void CustomContentSizeFitter::Describe(Fields& fields) {
    ContentSizeFitter::Describe(fields);
    fields("applyToParent", _applyToParent);
}

void CustomContentSizeFitter::Arrange(Axis axis) {
    if (axis == Horizontal)
        SetLayoutHorizontal();
    else
        SetLayoutVertical();
}

void CustomContentSizeFitter::SetDirty() {
    if (Enabled() && GetObject().ActiveInHierarchy()) MarkLayoutDirty();
}

void CustomContentSizeFitter::HandleSelfFittingAlongAxis(Axis axis) {
    // This comes first because the parent copies the result: content fitted to 240 wide makes the
    // parent 240 wide.
    ContentSizeFitter::Arrange(axis);
    RectTransform* parent = GetRect().ParentRect();
    // An unconstrained axis has no fitted size to hand on, so the parent keeps its own there.
    if (!_applyToParent || !parent || Fit(axis) == FitMode::Unconstrained) return;
    parent->SetSize(axis, GetRect().Size()[axis]);
    // One that stretches has just grown with its parent.
    ContentSizeFitter::Arrange(axis);
}

} // namespace dravelund

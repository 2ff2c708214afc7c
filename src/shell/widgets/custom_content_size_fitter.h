#pragma once

#include "engine/ui/fitters.h"

namespace dravelund {

// A ContentSizeFitter that gives its parent the same size.
class CustomContentSizeFitter : public ContentSizeFitter {
public:
    void Describe(Fields& fields) override;
    // The layout pass: the width first, then the height.
    void Arrange(Axis axis) override;
    void SetLayoutHorizontal() { HandleSelfFittingAlongAxis(Horizontal); }
    void SetLayoutVertical() { HandleSelfFittingAlongAxis(Vertical); }
    // Asks for its rectangle to be laid out again, while it is on.
    void SetDirty();

private:
    void OnEnable() override { SetDirty(); }
    void HandleSelfFittingAlongAxis(Axis axis);

    bool _applyToParent = true;
};

} // namespace dravelund

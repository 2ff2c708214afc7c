#pragma once

#include "engine/ui/layout.h"

namespace dravelund::engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its rectangle to the label or the layout group on the same object.
class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

    FitMode Fit(Axis axis) const { return _fit[axis]; }
    void SetFit(Axis axis, FitMode mode) { SetLayoutValue(_fit[axis], mode); }

private:
    FitMode _fit[2]{};
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its rectangle's width at a multiple of its height.
class AspectRatioFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { SetLayoutValue(_mode, mode); }
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio) { SetLayoutValue(_ratio, ratio); }

private:
    void FitToParent();

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
};

} // namespace dravelund::engine

#pragma once

#include "engine/ui/fitters.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "shell/widgets/flexible_line_layout_group.h"
#include "shell/widgets/orientation/record_backer.h"

namespace dravelund {

// The keys of each record are those of what it arranges.

struct RectTransformData {
    static RectTransformData Of(const RectTransform& rect);
    void ApplyTo(RectTransform& rect) const;
    void Describe(Fields& fields);

    bool IsActive = true;
    RectPlacement Place;
    Quat Rotation{};
    Vec3 Scale{1};
};

// Places an element, and shows or hides it if either record says `active`.
class UIOrientationBaker : public RecordBacker<RectTransform, RectTransformData, WhenDisabled::Rests> {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(const RectTransformData& data, RectTransform& rect) const override;

    std::optional<bool> _bakeGameObjectIsActive;
};

struct ScaleData {
    static ScaleData Of(const Transform& transform) { return {transform.LocalScale()}; }
    void ApplyTo(Transform& transform) const { transform.SetLocalScale(Scale); }
    void Describe(Fields& fields) { fields("scale", Scale); }

    Vec3 Scale{1};
};
class ScaleBacker : public RecordBacker<Transform, ScaleData, WhenDisabled::Rests> {};

struct AspectRatioFitterUIBackerData {
    static AspectRatioFitterUIBackerData Of(const AspectRatioFitter& fitter);
    void ApplyTo(AspectRatioFitter& fitter) const;
    void Describe(Fields& fields);

    engine::AspectMode AspectMode{};
    float AspectRatio = 1;
};
class AspectRatioFitterUIBacker
    : public RecordBacker<AspectRatioFitter, AspectRatioFitterUIBackerData, WhenDisabled::StillApplies> {};

struct ContentSizeFitterData {
    static ContentSizeFitterData Of(const ContentSizeFitter& fitter);
    void ApplyTo(ContentSizeFitter& fitter) const;
    void Describe(Fields& fields);

    FitMode HorizontalFit{}, VerticalFit{};
};
class ContentSizeFitterUIBacker : public RecordBacker<ContentSizeFitter, ContentSizeFitterData, WhenDisabled::Rests> {};

struct FlexibleLineLayoutGroupData {
    static FlexibleLineLayoutGroupData Of(const FlexibleLineLayoutGroup& line);
    void ApplyTo(FlexibleLineLayoutGroup& line) const;
    void Describe(Fields& fields);

    float Spacing = 0;
    engine::Axis Axis = Horizontal;
    Vec2 PreferredCellSize{};
};
class FlexibleLineLayoutGroupBacker
    : public RecordBacker<FlexibleLineLayoutGroup, FlexibleLineLayoutGroupData, WhenDisabled::StillApplies> {};

struct GridLayoutGroupData {
    static GridLayoutGroupData Of(const GridLayoutGroup& grid);
    void ApplyTo(GridLayoutGroup& grid) const;
    void Describe(Fields& fields);

    GridSettings Settings;
    Insets Padding;
    Alignment ChildAlignment;
};
class GridLayoutGroupBacker : public RecordBacker<GridLayoutGroup, GridLayoutGroupData, WhenDisabled::StillApplies> {};

struct RichTextLabelData {
    static RichTextLabelData Of(const Label& label);
    void ApplyTo(Label& label) const;
    void Describe(Fields& fields);

    // Sizes the rectangle to the text as it is then.
    bool AutoSizeTextContainer = false;
    float FontSize = 0;
    Alignment Align;
    bool Wraps = true;
};
class RichTextLabelBacker : public RecordBacker<Label, RichTextLabelData, WhenDisabled::StillApplies> {
public:
    // The font sizes that its records give, as written: the content's check of the smallest text reads them.
    std::vector<float> AuthoredFontSizes() const;
};

// Moves its object under the parent that `portrait` or `landscape` names. It stays where it is on the screen, so a
// layout group or a UIOrientationBaker listed after this must place it.
class TransformParentUIBacker : public BaseUIBacker {
public:
    void Describe(Fields& fields) override;
    void SetLandscapeLayout() override { MoveUnder(_landscapeOrientationParentTransform); }
    void SetPortraitLayout() override { MoveUnder(_portraitOrientationParentTransform); }

private:
    void MoveUnder(const Ref<Transform>& parent) const;

    Ref<Transform> _portraitOrientationParentTransform, _landscapeOrientationParentTransform;
};

} // namespace dravelund

#pragma once

#include "engine/ui/fitters.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "shell/widgets/flexible_line_layout_group.h"
#include "shell/widgets/orientation/record_backer.h"

namespace dravelund {

// The keys of each record are those of what it arranges.

struct RectTransformData {
    void Describe(Fields& fields);

    bool IsActive = true;
    RectPlacement Place;
    Quat Rotation{}; // In the world, whatever its parents' turn.
    Vec3 Scale{1};
};
RectTransformData GetRectTransformData(const RectTransform& target);
// Shows or hides the element too when `setActive` is set.
void SetRectTransformData(RectTransform& target, const RectTransformData& data, bool setActive);
inline void SetRectTransformData(RectTransform& target, const RectTransformData& data) {
    SetRectTransformData(target, data, false);
}

// Places an element, and shows or hides it if either record says `active`.
class UIOrientationBaker : public RecordBacker<RectTransform, RectTransformData, WhenDisabled::Rests,
                                               GetRectTransformData, SetRectTransformData> {
public:
    void Describe(Fields& fields) override;

private:
    void Apply(const RectTransformData& data, RectTransform& rect) const override;

    std::optional<bool> _bakeGameObjectIsActive;
};

struct ScaleData {
    void Describe(Fields& fields) { fields("scale", Scale); }

    Vec3 Scale{1};
};
ScaleData GeScaleData(const Transform& target);
void SetScaleData(Transform& target, const ScaleData& data);
class ScaleBacker : public RecordBacker<Transform, ScaleData, WhenDisabled::Rests, GeScaleData, SetScaleData> {};

struct AspectRatioFitterUIBackerData {
    void Describe(Fields& fields);

    engine::AspectMode AspectMode{};
    float AspectRatio = 1;
};
AspectRatioFitterUIBackerData GetAspectRatioFitterUIBackerData(const AspectRatioFitter& target);
void SetAspectRatioFitterUIBackerData(AspectRatioFitter& target, const AspectRatioFitterUIBackerData& data);
class AspectRatioFitterUIBacker
    : public RecordBacker<AspectRatioFitter, AspectRatioFitterUIBackerData, WhenDisabled::StillApplies,
                          GetAspectRatioFitterUIBackerData, SetAspectRatioFitterUIBackerData> {};

struct ContentSizeFitterData {
    void Describe(Fields& fields);

    FitMode HorizontalFit{}, VerticalFit{};
};
ContentSizeFitterData GetContentSizeFitterData(const ContentSizeFitter& target);
void SetContentSizeFitterData(ContentSizeFitter& target, const ContentSizeFitterData& data);
class ContentSizeFitterUIBacker : public RecordBacker<ContentSizeFitter, ContentSizeFitterData, WhenDisabled::Rests,
                                                      GetContentSizeFitterData, SetContentSizeFitterData> {};

struct FlexibleLineLayoutGroupData {
    void Describe(Fields& fields);

    float Spacing = 0;
    engine::Axis Axis = Horizontal;
    Vec2 PreferredCellSize{};
};
FlexibleLineLayoutGroupData GetFlexibleLineLayoutGroupData(const FlexibleLineLayoutGroup& target);
void SetFlexibleLineLayoutGroupData(FlexibleLineLayoutGroup& target, const FlexibleLineLayoutGroupData& data);
class FlexibleLineLayoutGroupBacker
    : public RecordBacker<FlexibleLineLayoutGroup, FlexibleLineLayoutGroupData, WhenDisabled::StillApplies,
                          GetFlexibleLineLayoutGroupData, SetFlexibleLineLayoutGroupData> {};

struct GridLayoutGroupData {
    void Describe(Fields& fields);

    GridSettings Settings;
    Insets Padding;
    Alignment ChildAlignment;
};
GridLayoutGroupData GetGridLayoutGroupData(const GridLayoutGroup& target);
void SetGridLayoutGroupData(GridLayoutGroup& target, const GridLayoutGroupData& data);
class GridLayoutGroupBacker : public RecordBacker<GridLayoutGroup, GridLayoutGroupData, WhenDisabled::StillApplies,
                                                  GetGridLayoutGroupData, SetGridLayoutGroupData> {};

struct RichTextLabelData {
    void Describe(Fields& fields);

    // Sizes the rectangle to the text as it is then.
    bool AutoSizeTextContainer = false;
    float FontSize = 0;
    Alignment Align;
    bool Wraps = true;
};
RichTextLabelData GetRichTextLabelData(const Label& target);
void SetRichTextLabelData(Label& target, const RichTextLabelData& data);
class RichTextLabelBacker : public RecordBacker<Label, RichTextLabelData, WhenDisabled::StillApplies,
                                                GetRichTextLabelData, SetRichTextLabelData> {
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

#include "shell/widgets/orientation/backers.h"

namespace dravelund {

RectTransformData RectTransformData::Of(const RectTransform& rect) {
    return {rect.GetObject().ActiveSelf(), rect.GetPlacement(), rect.LocalRotation(), rect.LocalScale()};
}

void RectTransformData::ApplyTo(RectTransform& rect) const {
    rect.SetLocalRotation(Rotation);
    rect.SetLocalScale(Scale);
    rect.Place(Place);
}

void RectTransformData::Describe(Fields& fields) {
    fields("active", IsActive);
    Place.Describe(fields);
    fields("rotation", Rotation);
    fields("scale", Scale);
}

void UIOrientationBaker::Describe(Fields& fields) {
    RecordBacker::Describe(fields);
    fields("bakeGameObjectIsActive", _bakeGameObjectIsActive);
}

void UIOrientationBaker::Apply(const RectTransformData& data, RectTransform& rect) const {
    const bool isNamed = _portraitOrientationData.Names("active") || _landscapeOrientationData.Names("active");
    if (_bakeGameObjectIsActive.value_or(isNamed)) rect.GetObject().SetActive(data.IsActive);
    data.ApplyTo(rect);
}

AspectRatioFitterUIBackerData AspectRatioFitterUIBackerData::Of(const AspectRatioFitter& fitter) {
    return {fitter.Mode(), fitter.AspectRatio()};
}

void AspectRatioFitterUIBackerData::ApplyTo(AspectRatioFitter& fitter) const {
    fitter.SetMode(AspectMode);
    fitter.SetAspectRatio(AspectRatio);
}

void AspectRatioFitterUIBackerData::Describe(Fields& fields) {
    fields("mode", AspectMode);
    fields("ratio", AspectRatio);
}

ContentSizeFitterData ContentSizeFitterData::Of(const ContentSizeFitter& fitter) {
    return {fitter.Fit(Horizontal), fitter.Fit(Vertical)};
}

void ContentSizeFitterData::ApplyTo(ContentSizeFitter& fitter) const {
    fitter.SetFit(Horizontal, HorizontalFit);
    fitter.SetFit(Vertical, VerticalFit);
}

void ContentSizeFitterData::Describe(Fields& fields) {
    fields("horizontal", HorizontalFit);
    fields("vertical", VerticalFit);
}

FlexibleLineLayoutGroupData FlexibleLineLayoutGroupData::Of(const FlexibleLineLayoutGroup& line) {
    return {line.Spacing(), line.GetAxis(), line.PreferredCellSize()};
}

void FlexibleLineLayoutGroupData::ApplyTo(FlexibleLineLayoutGroup& line) const {
    line.SetSpacing(Spacing);
    line.SetAxis(Axis);
    line.SetPreferredCellSize(PreferredCellSize);
}

void FlexibleLineLayoutGroupData::Describe(Fields& fields) {
    fields("spacing", Spacing);
    fields("axis", Axis);
    fields("preferredCellSize", PreferredCellSize);
}

GridLayoutGroupData GridLayoutGroupData::Of(const GridLayoutGroup& grid) {
    return {grid.Settings(), grid.Padding(), grid.ChildAlignment()};
}

void GridLayoutGroupData::ApplyTo(GridLayoutGroup& grid) const {
    grid.SetSettings(Settings);
    grid.SetPadding(Padding);
    grid.SetChildAlignment(ChildAlignment);
}

void GridLayoutGroupData::Describe(Fields& fields) {
    Settings.Describe(fields);
    fields("padding", Padding);
    fields("align", ChildAlignment);
}

RichTextLabelData RichTextLabelData::Of(const Label& label) {
    return {.FontSize = label.LargestFontSize(), .Align = label.GetAlignment(), .Wraps = label.Wraps()};
}

void RichTextLabelData::ApplyTo(Label& label) const {
    label.SetFontSize(FontSize);
    label.SetAlignment(Align);
    label.SetWraps(Wraps);
    if (!AutoSizeTextContainer) return;
    for (const Axis axis : {Horizontal, Vertical})
        label.GetRect().SetSize(axis, label.Measure(axis).Preferred);
}

void RichTextLabelData::Describe(Fields& fields) {
    fields("autoSizeTextContainer", AutoSizeTextContainer);
    fields("size", FontSize);
    fields("align", Align);
    fields("wrap", Wraps);
}

std::vector<float> RichTextLabelBacker::AuthoredFontSizes() const {
    std::vector<float> sizes;
    for (const auto* record : {&_portraitOrientationData, &_landscapeOrientationData})
        if (record->Names("size")) {
            RichTextLabelData data;
            ReadValue(data, *record->Changes);
            sizes.push_back(data.FontSize);
        }
    return sizes;
}

void TransformParentUIBacker::Describe(Fields& fields) {
    fields("portrait", _portraitOrientationParentTransform).Required();
    fields("landscape", _landscapeOrientationParentTransform).Required();
}

void TransformParentUIBacker::MoveUnder(const Ref<Transform>& parent) const {
    if (Enabled() && GetObject().Parent() != &parent->GetObject()) GetObject().SetParent(&parent->GetObject());
}

} // namespace dravelund

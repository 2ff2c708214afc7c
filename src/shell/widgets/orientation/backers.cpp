/*
 * Supplies the Get and Set functions with which RecordBacker copies settings between an element
 * and a record, and the Describe functions that name the keys of those records. Get provides the
 * authored values that a record's own keys then override, and it also takes a bake; Set writes the
 * record back when an orientation is applied. A setting that Set writes but Get leaves out would
 * therefore fall back to the struct's default unless content names it. TransformParentUIBacker
 * keeps no record and only moves its object.
 */
#include "shell/widgets/orientation/backers.h"

namespace dravelund {

RectTransformData GetRectTransformData(const RectTransform& target) {
    return {target.GetObject().ActiveSelf(), target.GetPlacement(), target.Rotation(), target.LocalScale()};
}

void SetRectTransformData(RectTransform& target, const RectTransformData& data, bool setActive) {
    if (setActive) target.GetObject().SetActive(data.IsActive);
    target.SetRotation(data.Rotation);
    target.SetLocalScale(data.Scale);
    target.Place(data.Place);
}

void RectTransformData::Describe(Fields& fields) {
    fields("active", IsActive);
    // The placement's keys stand directly in the record, beside "active" and "rotation".
    Place.Describe(fields);
    fields("rotation", Rotation);
    fields("scale", Scale);
}

void UIOrientationBaker::Describe(Fields& fields) {
    RecordBacker::Describe(fields);
    fields("bakeGameObjectIsActive", _bakeGameObjectIsActive);
}

void UIOrientationBaker::Apply(const RectTransformData& data, RectTransform& rect) const {
    // One record that names "active" is enough for both. If only landscape says false, portrait
    // must still write the authored true, or the element would stay hidden after turning back. An
    // explicit bakeGameObjectIsActive overrides this either way.
    const bool isNamed = _portraitOrientationData.Names("active") || _landscapeOrientationData.Names("active");
    SetRectTransformData(rect, data, _bakeGameObjectIsActive.value_or(isNamed));
}

ScaleData GeScaleData(const Transform& target) {
    return {target.LocalScale()};
}

void SetScaleData(Transform& target, const ScaleData& data) {
    target.SetLocalScale(data.Scale);
}

AspectRatioFitterUIBackerData GetAspectRatioFitterUIBackerData(const AspectRatioFitter& target) {
    return {target.Mode(), target.AspectRatio()};
}

void SetAspectRatioFitterUIBackerData(AspectRatioFitter& target, const AspectRatioFitterUIBackerData& data) {
    target.SetMode(data.AspectMode);
    target.SetAspectRatio(data.AspectRatio);
}

void AspectRatioFitterUIBackerData::Describe(Fields& fields) {
    fields("mode", AspectMode);
    fields("ratio", AspectRatio);
}

ContentSizeFitterData GetContentSizeFitterData(const ContentSizeFitter& target) {
    return {target.Fit(Horizontal), target.Fit(Vertical)};
}

void SetContentSizeFitterData(ContentSizeFitter& target, const ContentSizeFitterData& data) {
    target.SetFit(Horizontal, data.HorizontalFit);
    target.SetFit(Vertical, data.VerticalFit);
}

void ContentSizeFitterData::Describe(Fields& fields) {
    fields("horizontal", HorizontalFit);
    fields("vertical", VerticalFit);
}

// Takes the preferred cell size and not the scaled one of the last arrangement, so a line shrunk
// to fit does not carry its shrinking into the record.
FlexibleLineLayoutGroupData GetFlexibleLineLayoutGroupData(const FlexibleLineLayoutGroup& target) {
    return {target.Spacing(), target.GetAxis(), target.PreferredCellSize()};
}

void SetFlexibleLineLayoutGroupData(FlexibleLineLayoutGroup& target, const FlexibleLineLayoutGroupData& data) {
    target.SetSpacing(data.Spacing);
    target.SetAxis(data.Axis);
    target.SetPreferredCellSize(data.PreferredCellSize);
}

void FlexibleLineLayoutGroupData::Describe(Fields& fields) {
    fields("spacing", Spacing);
    fields("axis", Axis);
    fields("preferredCellSize", PreferredCellSize);
}

GridLayoutGroupData GetGridLayoutGroupData(const GridLayoutGroup& target) {
    return {target.Settings(), target.Padding(), target.ChildAlignment()};
}

void SetGridLayoutGroupData(GridLayoutGroup& target, const GridLayoutGroupData& data) {
    target.SetSettings(data.Settings);
    target.SetPadding(data.Padding);
    target.SetChildAlignment(data.ChildAlignment);
}

void GridLayoutGroupData::Describe(Fields& fields) {
    Settings.Describe(fields);
    fields("padding", Padding);
    fields("align", ChildAlignment);
}

// AutoSizeTextContainer is not read from the label and stays false here, so only a record's
// content can turn it on.
RichTextLabelData GetRichTextLabelData(const Label& target) {
    return {.FontSize = target.LargestFontSize(), .Align = target.GetAlignment(), .Wraps = target.Wraps()};
}

void SetRichTextLabelData(Label& target, const RichTextLabelData& data) {
    target.SetFontSize(data.FontSize);
    target.SetAlignment(data.Align);
    target.SetWraps(data.Wraps);
    // The text settings above come first because the measured size depends on them. Width is set
    // before height is measured, as the height of wrapped text depends on its width.
    if (!data.AutoSizeTextContainer) return;
    for (const Axis axis : {Horizontal, Vertical})
        target.GetRect().SetSize(axis, target.Measure(axis).Preferred);
}

void RichTextLabelData::Describe(Fields& fields) {
    fields("autoSizeTextContainer", AutoSizeTextContainer);
    fields("size", FontSize);
    fields("align", Align);
    fields("wrap", Wraps);
}

// Reads the raw changes and not the filled records, which hold the authored size when content
// names none. The result has no entry for a record without "size", so it can be empty; portrait
// comes first, and equal sizes are both kept.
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
    // A disabled backer leaves the object where it is, and a call for the parent it already has
    // does nothing.
    if (Enabled() && GetObject().Parent() != &parent->GetObject()) GetObject().SetParent(&parent->GetObject());
}

} // namespace dravelund

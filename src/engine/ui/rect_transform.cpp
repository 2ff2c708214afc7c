/*
 * Keeps a rectangle in step with its parent, its anchors and the layouts around it. _placement
 * holds what the object itself asks for, _frame what is in force, and _rect the resulting box
 * around the pivot. The plain setters go through SetFrame, which updates both descriptions, while
 * Drive replaces only the frame. Either way Follow computes the box and passes a change on to the
 * children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace dravelund::engine {

RectTransform* RectTransform::Of(const GameObject* object) {
    Transform* transform = object ? &object->GetTransform() : nullptr;
    // Compares the exact type, so a class derived from RectTransform would give null here.
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

void RectTransform::Describe(Fields& fields) {
    _placement.Describe(fields);
    DescribeRotationAndScale(fields);
}

void RectTransform::SetSize(Axis axis, float size) {
    RectFrame frame = _frame;
    // SizeDelta is relative to the anchors' span: a width of 300 across a parent of 400 is -100.
    // SetFrame records an own size of 0 along a stretched axis, so the requested one is stored
    // afterwards.
    frame.SizeDelta[axis] = size - AnchoredArea().Size()[axis];
    SetFrame(frame);
    Vec2 own = OwnSize();
    own[axis] = size;
    SetOwnSize(own);
}

void RectTransform::SetSize(Vec2 size) {
    SetSize(Horizontal, size.x);
    SetSize(Vertical, size.y);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetFrame({{min, max}, Pivot(), AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetPivot(Vec2 pivot) {
    SetFrame({_frame.Anchors, pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetFrame({_frame.Anchors, Pivot(), position, SizeDelta()});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    SetFrame({_frame.Anchors, Pivot(), AnchoredPosition(), delta});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetFrame({_frame.Anchors, Pivot(), min + (max - min) * Pivot(), max - min});
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Rect area = AnchoredArea();
    // Has to come first, since SetFrame carries over the z that _placement holds.
    _placement.Position.z = position.z;
    SetAnchoredPosition(Vec2(position) - area.Min() - area.Size() * Pivot());
}

void RectTransform::SetFrame(const RectFrame& frame) {
    RectPlacement placement = RectPlacement::Of(frame);
    placement.Position.z = _placement.Position.z;
    // A size that a layout group gave it does not become its own just because it is moved.
    if (_isDriven) placement.Size = glm::mix(*placement.Size, OwnSize(), glm::equal(frame.SizeDelta, SizeDelta()));
    // Must run before _placement is replaced: it compares with the old size to decide whether the
    // parent needs a new layout.
    SetOwnSize(*placement.Size);
    _placement = placement;
    _frame = frame;
    Follow();
}

void RectTransform::Place(const RectPlacement& placement) {
    _placement = placement;
    _frame = placement.Frame();
    MarkParentDirty();
    Follow();
}

// Leaves the own size in _placement as it was and does not mark the parent, unlike SetFrame and
// Place.
void RectTransform::Drive(const RectFrame& frame) {
    _isDriven = true;
    _frame = frame;
    Follow();
}

Rect RectTransform::WorldBounds() const {
    const Mat4& world = LocalToWorld();
    // The extent of the turned box along the world's axes: 100 by 50 turned by 90 degrees gives 50
    // by 100.
    const Vec2 size = glm::abs(Vec2(world[0]) * _rect.Width) + glm::abs(Vec2(world[1]) * _rect.Height);
    return Rect::Around(TransformPoint({_rect.Center(), 0}), size);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Mat4& matrix = LocalToWorld();
    return glm::inverse(glm::mat2(matrix)) * (world - Vec2(matrix[3]));
}

RectTransform* RectTransform::ParentRect() const {
    return Of(GetObject().Parent());
}

void RectTransform::OnParentChanged() {
    Transform::OnParentChanged();
    Follow();
}

void RectTransform::OnChildrenChanged() {
    Layout::MarkDirty(*this);
}

Rect RectTransform::AnchoredArea() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect& whole = parent->_rect;
    const Vec2 corner = whole.Min() + whole.Size() * AnchorMin(), size = whole.Size() * (AnchorMax() - AnchorMin());
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::SetOwnSize(Vec2 size) {
    if (std::exchange(_placement.Size, size).value_or(Vec2()) != size) MarkParentDirty();
}

void RectTransform::MarkParentDirty() const {
    if (RectTransform* parent = ParentRect()) Layout::MarkDirty(*parent);
}

void RectTransform::Follow() {
    const Rect area = AnchoredArea();
    const Vec2 size = area.Size() + SizeDelta(), corner = -size * Pivot();
    // In a parent reaching from -200 to 200, a right anchor with AnchoredPosition -20 puts the
    // pivot at 180.
    Transform::SetLocalPosition({area.Min() + area.Size() * Pivot() + AnchoredPosition(), _placement.Position.z});

    const Rect rect{corner.x, corner.y, size.x, size.y};
    // A move alone ends here, because children depend only on this box. It is stored before they
    // follow, as their AnchoredArea reads it.
    if (std::exchange(_rect, rect) == rect) return;
    for (const GameObject* child : GetObject().Children())
        if (RectTransform* inner = Of(child)) inner->Follow();
    Layout::MarkDirty(*this);
    ForEachEnabled<UiComponent>(GetObject(), [](UiComponent& component) { component.OnResized(); });
}

} // namespace dravelund::engine

#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/rect_placement.h"

namespace dravelund::engine {

// The transform of everything in the interface: a rectangle anchored to its parent's, in canvas units with y up.
// It follows its parent at once; only layouts wait for their place in the frame.
class RectTransform final : public Transform {
public:
    // Null when the object is missing or has a plain transform.
    static RectTransform* Of(const GameObject* object);

    void Describe(Fields& fields) override;
    void OnLoaded() override { Place(_placement); }

    // Around the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width; }
    float Height() const { return _rect.Height; }
    // Whatever the anchors are.
    void SetSize(Axis axis, float size);
    void SetSize(Vec2 size);

    // Each setter keeps the other values, so a new anchor or pivot moves the rectangle.
    Vec2 AnchorMin() const { return _frame.Anchors.Min; }
    Vec2 AnchorMax() const { return _frame.Anchors.Max; }
    Vec2 Pivot() const { return _frame.Pivot; }
    Vec2 AnchoredPosition() const { return _frame.AnchoredPosition; }
    Vec2 SizeDelta() const { return _frame.SizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetLocalPosition(Vec3 position) override;

    // The lower-left corner from AnchorMin, and the upper-right one from AnchorMax.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    const RectFrame& Frame() const { return _frame; }
    void SetFrame(const RectFrame& frame);
    // What was authored or set, without what a layout group has made of it.
    const RectPlacement& GetPlacement() const { return _placement; }
    void Place(const RectPlacement& placement);

    // The size that it asks of a layout group; 0 leaves an axis to the group.
    Vec2 OwnSize() const { return _placement.Size.value_or(Vec2()); }
    // For layouts: moves it without changing what it asks for.
    void Drive(const RectFrame& frame);

    // On an overlay canvas the world's units are the screen's pixels.
    Rect WorldBounds() const;
    // The point of its plane that is seen there; not a number when it is scaled to nothing or seen edge on.
    Vec2 WorldToLocal(Vec2 world) const;
    bool Contains(Vec2 world) const { return _rect.Contains(WorldToLocal(world)); }

    RectTransform* ParentRect() const;

private:
    void OnEnable() override { MarkParentDirty(); }
    void OnDisable() override { MarkParentDirty(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect AnchoredArea() const;
    void SetOwnSize(Vec2 size);
    void MarkParentDirty() const;
    void Follow();

    RectFrame _frame;
    RectPlacement _placement;
    Rect _rect = Rect::Around({}, _frame.SizeDelta);
    bool _isDriven = false;
};

} // namespace dravelund::engine

#pragma once

#include "engine/ui/ui_component.h"

namespace dravelund::engine {

// What something asks for along one axis. A negative value is no opinion.
struct LayoutSizes {
    float Min = -1, Preferred = -1;
    // Its share of the room that is left over.
    float Flexible = -1;
};

// A component that knows how large its content is. Widths are settled before heights are asked for.
class LayoutSource {
public:
    virtual LayoutSizes Measure(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

// A component that sizes its own rectangle or places its children. Call MarkLayoutDirty when a setting changes.
class LayoutController : public UiComponent {
public:
    // The widths of a whole tree, from the top down, and then its heights.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

// Overrides what its object asks of a layout group, or keeps it out of the group.
class LayoutElement : public UiComponent {
public:
    void Describe(Fields& fields) override;

    bool IgnoresLayout() const { return _ignore; }
    LayoutSizes Sizes(Axis axis) const { return {_min[axis], _preferred[axis], _flexible[axis]}; }

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

    bool _ignore = false;
    Vec2 _min{-1}, _preferred{-1}, _flexible{-1};
};

// The base of everything that places its children: override Measure and Arrange.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    void Describe(Fields& fields) override;

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { SetLayoutValue(_padding, padding); }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutValue(_alignment, alignment); }

protected:
    // The active children that do not ignore layouts.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size inside the padding.
    float Room(Axis axis) const { return GetRect().Size()[axis] - _padding.Total()[axis]; }
    // Offsets run rightwards from the left edge, or downwards from the top edge.
    float AlignedOffset(Axis axis, float size) const;
    static void PlaceChild(RectTransform& child, Axis axis, float offset, float size);

private:
    Insets _padding;
    Alignment _alignment;
};

// Works layouts out: once a frame, and only those that something has changed.
class Layout {
public:
    // What its components ask for, none of it negative. With nothing to measure, it takes a share of what is left.
    static LayoutSizes OfContent(const RectTransform& rect, Axis axis);
    // The same for a child of a group, whose own size comes before its content's.
    static LayoutSizes OfChild(const RectTransform& rect, Axis axis);

    static void MarkDirty(RectTransform& rect);
    // Now, for code that needs the result at once. See also Canvas::ForceUpdateCanvases.
    static void ForceRebuild(RectTransform& rect);
    static void RebuildDirty();

    // How many trees have been laid out since the application started.
    static int RebuildCount();
};

} // namespace dravelund::engine

/*
 * Works out how large interface objects want to be and arranges those whose layout was marked
 * dirty. MarkDirty climbs to the outermost of the directly nested groups and queues that object
 * once; RebuildDirty then empties the queue in rounds, arranging each queued tree from the top
 * down. Sizes come from the enabled layout sources on an object, with its layout elements able to
 * override them. The queue and the rebuild count are shared by the whole application.
 */
#include "engine/ui/layout.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"

namespace dravelund::engine {
namespace {

// One layout can resize another. Those that have not settled after this many rounds go on in the next frame.
constexpr int MostRounds = 12;

struct Queue {
    std::vector<Ref<RectTransform>> Dirty;
    int Rebuilds = 0;
};

// Takes the largest of each value over the object's sources, so a group and a label on one object
// both get their room.
LayoutSizes Measured(const RectTransform& rect, Axis axis) {
    LayoutSizes sizes;
    ForEachEnabled<LayoutSource>(rect.GetObject(), [&](const LayoutSource& source) {
        const LayoutSizes own = source.Measure(axis);
        sizes = {std::max(sizes.Min, own.Min), std::max(sizes.Preferred, own.Preferred),
                 std::max(sizes.Flexible, own.Flexible)};
    });
    return sizes;
}

LayoutSizes Settled(LayoutSizes sizes, const RectTransform& rect, Axis axis) {
    ForEachEnabled<LayoutElement>(rect.GetObject(), [&](const LayoutElement& element) {
        const LayoutSizes own = element.Sizes(axis);
        // A stated preferred size also lowers a larger measured minimum: measured 80 with 50
        // stated gives 50 for both. A stated minimum is applied afterwards and may raise them
        // again.
        if (own.Preferred >= 0) sizes = {std::min(sizes.Min, own.Preferred), own.Preferred, sizes.Flexible};
        if (own.Min >= 0) sizes.Min = own.Min;
        if (own.Flexible >= 0) sizes.Flexible = own.Flexible;
    });
    // A negative value means that nobody stated one. This has to come before the clamping below,
    // which would hide that no preferred size was given; such an object stretches.
    if (sizes.Flexible < 0) sizes.Flexible = sizes.Preferred < 0 ? 1 : 0;
    sizes.Min = std::max(sizes.Min, 0.0f);
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

// A fitter sizes the object before a group on it shares that size out.
void Arrange(const GameObject& object, Axis axis) {
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
        if (!dynamic_cast<LayoutGroup*>(&controller)) controller.Arrange(axis);
    });
    ForEachEnabled<LayoutGroup>(object, [&](LayoutGroup& group) {
        group.Arrange(axis);
        // Children come after the group has sized them, since their own groups share that size
        // out. Without an enabled group the descent ends here.
        for (const GameObject* child : object.Children())
            Arrange(*child, axis);
    });
}

void Rebuild(const RectTransform& rect) {
    ++PerApplication<Queue>().Rebuilds;
    // The whole tree gets its widths first, because heights can depend on them, as with a wrapped
    // label.
    Arrange(rect.GetObject(), Horizontal);
    Arrange(rect.GetObject(), Vertical);
}

} // namespace

void LayoutElement::Describe(Fields& fields) {
    fields("ignore", _ignore);
    fields("min", _min);
    fields("preferred", _preferred);
    fields("flexible", _flexible);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("align", _alignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const GameObject* child : GetObject().Children()) {
        bool ignored = !child->ActiveSelf() || !RectTransform::Of(child);
        ForEachEnabled<LayoutElement>(*child, [&](const LayoutElement& own) { ignored |= own.IgnoresLayout(); });
        if (!ignored) children.push_back(RectTransform::Of(child));
    }
    return children;
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    // Negative when the content is larger than the room; centred content then sticks out equally
    // on both sides.
    const float spare = Room(axis) - size;
    return axis == Horizontal ? _padding.Left + spare * _alignment.Point.x
                              : _padding.Top + spare * (1 - _alignment.Point.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float offset, float size) {
    RectFrame frame = child.Frame();
    // Both anchors meet at the left or top edge, so SizeDelta is the size itself. Vertical offsets
    // count down from the top: offset 10, size 40 and a pivot of 0.5 give a position of -30.
    frame.Anchors.Min[axis] = frame.Anchors.Max[axis] = axis == Horizontal ? 0 : 1;
    frame.SizeDelta[axis] = size;
    frame.AnchoredPosition[axis] =
        axis == Horizontal ? offset + size * frame.Pivot.x : -offset - size * (1 - frame.Pivot.y);
    child.Drive(frame);
}

LayoutSizes Layout::OfContent(const RectTransform& rect, Axis axis) {
    return Settled(Measured(rect, axis), rect, axis);
}

LayoutSizes Layout::OfChild(const RectTransform& rect, Axis axis) {
    const float own = rect.OwnSize()[axis];
    // A size of the child's own replaces what its sources measure, though its layout elements
    // still have the last word.
    return Settled(own > 0 ? LayoutSizes{own, own} : Measured(rect, axis), rect, axis);
}

void Layout::MarkDirty(RectTransform& rect) {
    if (!rect.GetObject().ActiveInHierarchy()) return;
    RectTransform* top = &rect;
    while (top->ParentRect() && HasEnabled<LayoutGroup>(top->ParentRect()->GetObject()))
        top = top->ParentRect();
    if (!HasEnabled<LayoutController>(top->GetObject())) return;
    auto& dirty = PerApplication<Queue>().Dirty;
    if (std::ranges::find(dirty, top, &Ref<RectTransform>::Get) == dirty.end()) dirty.emplace_back(top);
}

void Layout::ForceRebuild(RectTransform& rect) {
    MarkDirty(rect);
    // Settles everything that is queued, not this rectangle alone.
    RebuildDirty();
}

void Layout::RebuildDirty() {
    auto& dirty = PerApplication<Queue>().Dirty;
    // Each round takes the list away before walking it, so what a rebuild marks dirty lands in a
    // fresh list for the next round instead of changing the one being walked.
    for (int round = 0; round < MostRounds && !dirty.empty(); ++round)
        for (const Ref<RectTransform>& rect : std::exchange(dirty, {}))
            if (rect) Guarded([&] { Rebuild(*rect); });
}

int Layout::RebuildCount() {
    return PerApplication<Queue>().Rebuilds;
}

} // namespace dravelund::engine

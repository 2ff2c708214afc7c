/*
 * Converts between the placement that content is written in and the frame that code works with,
 * and reads anchors, alignments and insets from content. Frame fills in what a placement leaves
 * out; Of goes the other way and always sets anchors, pivot and size. Margins carry the size along
 * stretched axes, and Size carries it along the others, so Of leaves the unused one at 0.
 */
#include "engine/ui/rect_placement.h"

#include "engine/base/strings.h"
#include "engine/content/fields.h"

namespace dravelund::engine {
namespace {

struct NamedAnchor {
    std::string_view Name;
    Anchor Value;
};

const NamedAnchor NamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},        {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},       {"right-stretch", {{1, 0}, {1, 1}}},
};

Anchor AnchorNamed(const Node& node) {
    std::vector<std::string_view> names;
    for (const auto& [name, anchor] : NamedAnchors) {
        if (name == node.AsText()) return anchor;
        names.push_back(name);
    }
    node.Fail("{0} is none of: {1}", node.Text, Join(names, ", "));
}

// Two numbers stand for both corners.
std::pair<Vec2, Vec2> ReadCorners(const Node& node) {
    std::vector<float> numbers;
    ReadValue(numbers, node);
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected 2 or 4 numbers");
    // The last two numbers are the first two again when there are only two: [20, 10] gives (20,
    // 10) for both corners.
    return {{numbers[0], numbers[1]}, {numbers.end()[-2], numbers.back()}};
}

struct NamedInsets : Insets {
    void Describe(Fields& fields) {
        fields("left", Left);
        fields("bottom", Bottom);
        fields("right", Right);
        fields("top", Top);
    }
};

} // namespace

RectPlacement RectPlacement::Of(const RectFrame& frame) {
    // Splits the size difference at the pivot. A SizeDelta of -40 with pivot 0.25 makes margins of
    // 10 and 30; Frame turns them back into -40 and an offset of Lerp(10, -30, 0.25) = 0, so the
    // position survives the round trip.
    const Vec2 low = -frame.SizeDelta * frame.Pivot, high = -frame.SizeDelta - low;
    const bool wide = frame.Anchors.Stretches(Horizontal), tall = frame.Anchors.Stretches(Vertical);
    return {.Anchors = frame.Anchors,
            .Pivot = Alignment{frame.Pivot},
            .Position = {frame.AnchoredPosition, 0},
            .Size = Vec2(wide ? 0 : frame.SizeDelta.x, tall ? 0 : frame.SizeDelta.y),
            .Margin = {wide ? low.x : 0, tall ? low.y : 0, wide ? high.x : 0, tall ? high.y : 0}};
}

RectFrame RectPlacement::Frame() const {
    RectFrame frame{.Anchors = Anchors.value_or(Size ? Anchor() : Anchor{Vec2(0), Vec2(1)})};
    for (const Axis axis : {Horizontal, Vertical}) {
        const bool stretches = frame.Anchors.Stretches(axis);
        const float anchor = frame.Anchors.Min[axis], low = Margin.Low()[axis], high = Margin.High()[axis];
        const bool atEdge = !stretches && (anchor == 0 || anchor == 1);
        // At an edge the pivot defaults to that same edge, so the box lies inside its parent
        // instead of straddling the border.
        frame.Pivot[axis] = Pivot ? Pivot->Point[axis] : atEdge ? anchor : 0.5f;
        frame.SizeDelta[axis] = stretches ? -low - high : Size.value_or(Vec2())[axis];
        // Margins push inwards: at anchor 1 a high margin of 20 moves the box by -20, and at 0 a
        // low margin of 20 moves it by +20. At 0.5 equal margins cancel out.
        frame.AnchoredPosition[axis] = Position[axis] + Lerp(low, -high, stretches ? frame.Pivot[axis] : anchor);
    }
    return frame;
}

void RectPlacement::Describe(Fields& fields) {
    fields("anchor", Anchors);
    fields("pivot", Pivot);
    fields("position", Position);
    fields("size", Size);
    fields("margin", Margin);
}

void Codec<Insets>::Read(Insets& insets, const Node& node, const Reader& reader) {
    if (node.IsMap()) {
        // Starts from zeros, so {top: 20} leaves the other three sides at 0 whatever insets held
        // before.
        NamedInsets named;
        ReadValue(named, node, reader);
        insets = named;
    } else if (node.IsList()) {
        const auto [low, high] = ReadCorners(node);
        insets = {low.x, low.y, high.x, high.y};
    } else {
        const auto all = detail::Read<float>(node, reader);
        insets = {all, all, all, all};
    }
}

void Codec<Alignment>::Read(Alignment& alignment, const Node& node, const Reader& reader) {
    const auto anchor = detail::Read<Anchor>(node, reader);
    // Anchor's reader accepts names and numbers alike, so anything that spans an area, such as
    // stretch, has to be refused here.
    if (anchor.Min != anchor.Max) node.Fail("expected a point, such as center, top-left or [0.5, 1]");
    alignment.Point = anchor.Min;
}

void Codec<Anchor>::Read(Anchor& anchor, const Node& node, const Reader&) {
    if (node.IsList())
        std::tie(anchor.Min, anchor.Max) = ReadCorners(node);
    else
        anchor = AnchorNamed(node);
}

} // namespace dravelund::engine

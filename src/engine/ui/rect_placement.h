#pragma once

#include "engine/base/math.h"

#include <optional>

namespace dravelund::engine {

class Fields;
struct Node;
struct Reader;
template <class T>
struct Codec;

// Its values index a Vec2.
enum Axis : int { Horizontal, Vertical };

// Room along the four edges. In content: one number, [sides, top and bottom], [left, bottom, right, top] or {top: 20}.
struct Insets {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    Vec2 Low() const { return {Left, Bottom}; }
    Vec2 High() const { return {Right, Top}; }
    Vec2 Total() const { return Low() + High(); }
    bool operator==(const Insets&) const = default;
};

// A point of a box, from (0, 0) at its lower left to (1, 1). In content: center, left, top, bottom-right ... or [x, y].
struct Alignment {
    Vec2 Point{0.5f};

    bool operator==(const Alignment&) const = default;
};

// The part of the parent that a rectangle holds on to; it stretches along an axis where Min and Max differ. In content:
// an alignment, stretch, stretch-x, stretch-y, top-stretch, left-stretch ... or [minX, minY, maxX, maxY].
struct Anchor {
    Vec2 Min{0.5f}, Max{0.5f};

    bool Stretches(Axis axis) const { return Min[axis] != Max[axis]; }
    bool operator==(const Anchor&) const = default;
};

// Where a rectangle lies in its parent, in the terms that code works with.
struct RectFrame {
    Anchor Anchors;
    Vec2 Pivot{0.5f};
    // Of the pivot, from the same point between the anchors.
    Vec2 AnchoredPosition{};
    // How much larger it is than the span of its anchors.
    Vec2 SizeDelta{100};

    bool operator==(const RectFrame&) const = default;
};

// The same in the terms that a screen is written in. docs/interface.md explains the keys.
struct RectPlacement {
    // Without them it is centred if it has a size, and otherwise fills its parent.
    std::optional<Anchor> Anchors;
    // Without one, the anchor's own point.
    std::optional<Alignment> Pivot;
    Vec3 Position{};
    // Ignored along an axis that stretches.
    std::optional<Vec2> Size;
    // From the edges that it is anchored to.
    Insets Margin;

    static RectPlacement Of(const RectFrame& frame);
    RectFrame Frame() const;
    void Describe(Fields& fields);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Node& node, const Reader& reader);
};

template <>
struct Codec<Alignment> {
    static void Read(Alignment& alignment, const Node& node, const Reader& reader);
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Node& node, const Reader& reader);
};

} // namespace dravelund::engine

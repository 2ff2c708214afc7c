#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace dravelund::engine {

// What happens at the ends of the content.
enum class MovementType { Unrestricted, Elastic, Clamped };

// Lets the player drag, fling and wheel its content about within the content's parent, and clips to its own rectangle.
// Content that is smaller than the view rests at the side that its pivot is on.
class ScrollRect : public UiComponent, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;
    bool CatchesPointer() const override { return true; }

    RectTransform& GetContent() const { return *_content; }
    RectTransform& Viewport() const;
    bool Scrolls(Axis axis) const { return _scrolls[axis]; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }

    // (0, 0) shows the content's lower left and (1, 1) its upper right. Setting it works layouts out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    // Scrolls just far enough to show that part of the content.
    void ScrollIntoView(const RectTransform& part);

    // In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _drag.has_value(); }

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // With the normalized position, in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;

private:
    struct Drag {
        std::int64_t Pointer;
        // From the pointer to the content's anchored position.
        Vec2 Grip;
    };

    void OnDisable() override;
    void LateUpdate() override;

    // The anchored positions at which the content covers the view.
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    void MoveTo(Vec2 position);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    bool _scrolls[2]{false, true};
    MovementType _movement = MovementType::Elastic;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _elasticity = 0.1f;
    float _wheelStep = 140;

    std::optional<Drag> _drag;
    Vec2 _velocity{};
    Vec2 _lastPosition{};
};

// Shades over the ends of a scroll view that have more of its content beyond them, each clearing over the last eighth
// of the way to its end: a row or a card cut at an edge then reads as more to come. The start is the left or the top.
class ScrollEdgeFade : public Component {
public:
    void Describe(Fields& fields) override;

    const ScrollRect& ScrollView() const { return *_scrollRect; }
    // Whether the shade over that end of the view shows.
    bool Shows(bool end) const;

private:
    void Update() override;
    Axis Along() const { return _scrollRect->Scrolls(Vertical) ? Vertical : Horizontal; }
    float Shade(bool end) const;

    Ref<ScrollRect> _scrollRect;
    Ref<Graphic> _start, _end;
};

} // namespace dravelund::engine

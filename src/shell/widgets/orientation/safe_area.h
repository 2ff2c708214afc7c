#pragma once

#include "engine/base/event.h"
#include "engine/ui/ui_component.h"

#include <optional>

namespace dravelund {

// Anchors a rectangle, by default its own, clear of notches and rounded corners. Its parent must fill the screen.
class SafeAreaController : public UiComponent {
public:
    void Describe(Fields& fields) override;

    RectTransform& FittedRect() const { return _rectTransform ? *_rectTransform : GetRect(); }
    // Done when it wakes, and whenever the screen turns.
    void Check();

    Event<> OnUpdateSafeAreaEvent;

private:
    void Awake() override { Check(); }
    void Start() override;

    Ref<RectTransform> _rectTransform;
    bool _top = true, _bottom = true, _left = true, _right = true;
};

// Covers the margins that a SafeAreaController leaves. Each filler is anchored along its edge of the screen.
class UnsafeAreaFiller : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateUnsafeAreaFiller();

private:
    void Start() override;

    // Each margin is the part of the parent that the safe area leaves uncovered on that side, in canvas units.
    float GetTopOffset() const;
    float GetBottomOffset() const;
    float GetLeftOffset() const;
    float GetRightOffset() const;
    // Each moves only the filler's inner edge.
    void SetTopRectTransformOffset(float offset) const;
    void SetBottomRectTransformOffset(float offset) const;
    void SetLeftRectTransformOffset(float offset) const;
    void SetRightRectTransformOffset(float offset) const;
    // The size of the safe area's parent, or nothing while the safe area spans nothing on an axis.
    std::optional<Vec2> WholeArea() const;

    Ref<SafeAreaController> _safeArea;
    Ref<RectTransform> _topRectTransform, _bottomRectTransform, _leftRectTransform, _rightRectTransform;
};

} // namespace dravelund

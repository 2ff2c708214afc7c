#pragma once

#include "engine/base/event.h"
#include "engine/ui/ui_component.h"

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

    Ref<SafeAreaController> _safeArea;
    Ref<RectTransform> _topRectTransform, _bottomRectTransform, _leftRectTransform, _rightRectTransform;
};

} // namespace dravelund

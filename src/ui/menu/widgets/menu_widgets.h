#pragma once

#include "core/utils/observable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

#include <optional>

namespace dravelund {

// A control's locked and unlocked looks. The owner holds it as a field.
struct LockedView {
    void Describe(Fields& fields);

    void ShowUnlockedView() const { Show(true); }
    void ShowLockedView() const { Show(false); }

private:
    void Show(bool unlocked) const;

    Ref<GameObject> _unlockedView, _lockedView;
};

// A scroll list that settles on the element nearest the middle of its viewport, and says which one that is.
class ScrollSnap : public Component {
public:
    enum class Mode { Horizontal, Vertical };

    void Describe(Fields& fields) override;

    void Setup(std::vector<Ref<RectTransform>> elements) { _elements = std::move(elements); }
    // At once.
    void SelectElement(int index);

    Observable<int> SelectedElement{0};

private:
    void Update() override;
    void PadEnds() const;
    float Along(Vec3 position) const { return _mode == Mode::Horizontal ? position.x : position.y; }
    float Along(Vec2 size) const { return _mode == Mode::Horizontal ? size.x : size.y; }

    float _snapSpeed = 10;
    float _stopSnapVelocity = 200;
    Mode _mode = Mode::Horizontal;
    bool _padEnds = false;
    Ref<RectTransform> _viewport, _content;
    Ref<ScrollRect> _scrollRect; // Its drag is the player's.
    std::vector<Ref<RectTransform>> _elements;
    // The view's length along the scroll when last seen.
    std::optional<float> _viewLength;
};

// Lays its elements side by side, touching, and fits its width to them.
class RectContainer : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::vector<Ref<RectTransform>>& elements) const;

private:
    float _rightOffset = 0, _leftOffset = 0;
    Ref<RectTransform> _container;
};

} // namespace dravelund

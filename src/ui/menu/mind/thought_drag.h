#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "meta/hero/thought.h"

namespace dravelund {

class MindSlotView;
class ThoughtsInventoryPanel;
class ThoughtsMergerSlotView;
struct MindScreenContext;

// The part of every place that shows a thought which lets it be dragged, and tapped for its details. Without a mind
// screen it only shows.
class DraggableThoughtView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(ThoughtPtr thought) { Thought = std::move(thought); }
    void SetDisabledStyle() const { _canvasGroup->SetAlpha(0.25f); }
    void SetEnabledStyle() const { _canvasGroup->SetAlpha(1); }

    bool AcceptsDrag(const PointerEvent&) const override { return Thought != nullptr && _mindScreenContext; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    ThoughtPtr Thought; // None while its place is empty.

private:
    void Start() override;

    Ref<Button> _detailsButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<MindScreenContext> _mindScreenContext;
};

// The one drag of the mind screen: a picture follows the finger, and the drop decides where the thought goes.
class MindThoughtDragHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void StartDrag(DraggableThoughtView& view);
    void OnDrag(const DraggableThoughtView& view, const PointerEvent& pointer);
    void StopDrag(const DraggableThoughtView& view);
    void ForceStopDrag();

    void SetPointerOverInventory(ThoughtsInventoryPanel& panel, bool value);
    void SetPointerOverMindSlot(MindSlotView* newSlot);
    void SetPointerOverThoughtsMergerSlot(ThoughtsMergerSlotView* newSlot);

    bool IsDragging() const { return static_cast<bool>(_activeElement); }

private:
    void OnDisable() override { ForceStopDrag(); }
    void Drop(const ThoughtPtr& thought);

    Ref<Image> _dragProxyImage;
    Vec2 _imageOffset{-50, 50};
    bool _isOverInventory = false;
    Ref<MindSlotView> _pointerOverSlot;
    Ref<ThoughtsMergerSlotView> _pointerOverMergerSlot;
    Ref<DraggableThoughtView> _activeElement;
    Ref<ThoughtsInventoryPanel> _mindInventoryPanel;
    Ref<MindScreenContext> _mindScreenContext;
};

} // namespace dravelund

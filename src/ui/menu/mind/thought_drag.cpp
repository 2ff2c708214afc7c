/*
 * Carries a thought from one place of the mind screen to another. A DraggableThoughtView passes
 * its drag events to the handler found in the screen context; the handler lets one view be active
 * at a time, moves a picture with the pointer, and remembers which slot or inventory was reported
 * beneath it. StopDrag turns that into a change of the selected mind, and ForceStopDrag then
 * clears the shared state. Drag and stop events from a view other than the active one are ignored.
 */
#include "ui/menu/mind/thought_drag.h"

#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "meta/hero/hero_mind.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/mind/thought_details_panel.h"
#include "ui/menu/mind/thoughts_inventory_panel.h"
#include "ui/menu/mind/thoughts_merger_panel.h"

namespace dravelund {
namespace {

// Follows the slot under a dragged thought, and lights it.
template <class SlotView>
void Track(Ref<SlotView>& tracked, SlotView* reported) {
    // A repeated report changes nothing. An empty one means that no slot is under the pointer, so
    // the highlight goes out.
    if (tracked.Get() == reported) return;
    if (tracked && reported) Log::Error("Another slot is being tracked. This is not supposed to happen");
    if (tracked && !reported) tracked->SetHighlightedStyle(false);
    tracked = reported;
    if (tracked) tracked->SetHighlightedStyle(true);
}

template <class SlotView>
void Untrack(Ref<SlotView>& tracked) {
    if (tracked) tracked->SetHighlightedStyle(false);
    tracked = nullptr;
}

} // namespace

void DraggableThoughtView::Describe(Fields& fields) {
    fields("detailsButton", _detailsButton).Required();
    fields("canvasGroup", _canvasGroup).Required();
}

void DraggableThoughtView::Inject(Container& services) {
    // The context stays empty where none is registered. AcceptsDrag then says no, and the drag
    // events below rely on that when they read the context unchecked.
    if (services.CanResolve<MindScreenContext>()) services.Inject(_mindScreenContext);
}

void DraggableThoughtView::Start() {
    _detailsButton->OnClick.Subscribe(this, [this] {
        if (Thought && _mindScreenContext && _mindScreenContext->ThoughtDetailsPanel)
            _mindScreenContext->ThoughtDetailsPanel->Open(Thought);
    });
}

void DraggableThoughtView::OnBeginDrag(const PointerEvent&) {
    if (Thought && _mindScreenContext->ThoughtDragHandler) _mindScreenContext->ThoughtDragHandler->StartDrag(*this);
}

void DraggableThoughtView::OnDrag(const PointerEvent& event) {
    if (Thought && _mindScreenContext->ThoughtDragHandler) _mindScreenContext->ThoughtDragHandler->OnDrag(*this, event);
}

void DraggableThoughtView::OnEndDrag(const PointerEvent&) {
    if (Thought && _mindScreenContext->ThoughtDragHandler) _mindScreenContext->ThoughtDragHandler->StopDrag(*this);
}

void MindThoughtDragHandler::Describe(Fields& fields) {
    fields("dragProxyImage", _dragProxyImage).Required();
    fields("imageOffset", _imageOffset);
}

void MindThoughtDragHandler::Inject(Container& services) {
    services.Inject(_mindScreenContext);
}

void MindThoughtDragHandler::StartDrag(DraggableThoughtView& view) {
    // The first view keeps the drag until it ends; a second one, say from another finger, is
    // turned away.
    if (_activeElement) return;
    _activeElement = &view;
    // Fades the original while its picture travels; ForceStopDrag restores it.
    view.SetDisabledStyle();
    _dragProxyImage->SetSprite(view.Thought->Icon);
    _dragProxyImage->GetObject().SetActive(true);
}

void MindThoughtDragHandler::OnDrag(const DraggableThoughtView& view, const PointerEvent& pointer) {
    if (_activeElement.Get() != &view) return;
    const Vec2 at = pointer.Position + _imageOffset;
    _dragProxyImage->GetTransform().SetPosition({at.x, at.y, 0});
}

void MindThoughtDragHandler::SetPointerOverInventory(ThoughtsInventoryPanel& panel, bool value) {
    // Recorded even when nothing is dragged, unlike the slot reports below.
    _mindInventoryPanel = &panel;
    _isOverInventory = value;
}

void MindThoughtDragHandler::SetPointerOverMindSlot(MindSlotView* newSlot) {
    // Without a drag the reports are dropped, so merely hovering lights no slot.
    if (_activeElement) Track(_pointerOverSlot, newSlot);
}

void MindThoughtDragHandler::SetPointerOverThoughtsMergerSlot(ThoughtsMergerSlotView* newSlot) {
    if (_activeElement) Track(_pointerOverMergerSlot, newSlot);
}

void MindThoughtDragHandler::StopDrag(const DraggableThoughtView& view) {
    if (_activeElement.Get() != &view) return;
    // The drop may rebuild the view that is dragged: take its thought first.
    const ThoughtPtr thought = view.Thought;
    if (thought && _mindScreenContext->SelectedMind) Drop(thought);
    // Comes after Drop, because it forgets the slots that Drop reads.
    ForceStopDrag();
}

void MindThoughtDragHandler::Drop(const ThoughtPtr& thought) {
    HeroMind& mind = *_mindScreenContext->SelectedMind;
    // While merging, a drop can reach the merger slots and the inventory, but not the mind slots.
    if (_mindScreenContext->IsInMergeMode) {
        if (_pointerOverMergerSlot)
            mind.ThoughtsMerger.SetThoughtToMergerSlot(thought, _pointerOverMergerSlot->SlotIdx());
        else if (_isOverInventory)
            mind.ThoughtsMerger.ReturnThoughtToInventory(thought);
        return;
    }
    if (_pointerOverSlot) {
        const int idx = _pointerOverSlot->SlotIdx();
        // An index outside the mind's slots must not reach the array access below.
        if (!MindSlotsGroup::CheckIndex(idx)) return;
        const MindSlot& slot = mind.Slots.Slots[idx];
        // A slot that is locked, or that the thought does not fit, counts as a return to the
        // inventory and not as a cancelled drop.
        if (slot.IsUnlocked.Value() && slot.Fits(*thought))
            mind.SetThoughtToMindSlot(thought, idx);
        else
            mind.ReturnThoughtToInventory(thought);
    } else if (_isOverInventory) {
        mind.ReturnThoughtToInventory(thought);
    }
}

void MindThoughtDragHandler::ForceStopDrag() {
    // The dragged view may be gone by now, rebuilt by a refresh of its listing: the drag ends all the same.
    const bool shown = _dragProxyImage && _dragProxyImage->GetObject().ActiveSelf();
    // OnDisable calls this too, with or without a drag; with no live view and no visible picture
    // there is nothing to undo.
    if (!_activeElement && !shown) return;
    if (_activeElement) _activeElement->SetEnabledStyle();
    _activeElement = nullptr;
    _dragProxyImage->GetObject().SetActive(false);
    _dragProxyImage->SetSprite(nullptr);
    _isOverInventory = false;
    Untrack(_pointerOverSlot);
    Untrack(_pointerOverMergerSlot);
}

} // namespace dravelund

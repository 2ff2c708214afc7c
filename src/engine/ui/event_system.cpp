/*
 * Follows each touch from its beginning to its end and turns it into hover, press, drag and click
 * events. Follow refreshes the pointer's position and hit, then hovers, presses, moves and
 * releases in that order, so one touch can cause several of these in a frame. Hits come from
 * Probe, which goes down the overlay canvases with the same Canvas::Descend as the drawing.
 * Handlers run in the middle of all this and may disable the system, so the order in which state
 * is stored and events are sent matters.
 */
#include "engine/ui/event_system.h"

#include "engine/base/per_application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace dravelund::engine {
namespace {

// Of the screen's shorter side.
constexpr float DragThresholdShare = 0.018f;

std::vector<EventSystem*>& EnabledSystems() {
    return PerApplication<std::vector<EventSystem*>>();
}

// Walks in drawing order, so the last object found at the highest order is the topmost.
struct Probe {
    Vec2 Point;
    GameObject* Hit = nullptr;
    int Order = std::numeric_limits<int>::min();

    // An object that is hidden, lets pointers through, is clipped away at the point or has a
    // filter that refuses it ends the walk for its whole branch. One that merely lies elsewhere
    // does not, so children outside their parent's rectangle can still be hit.
    void Cast(GameObject& object, CanvasState state) {
        Canvas::Descend(state, object);
        bool passes = !state.IsShown || !state.CatchesPointer || (state.Clip && !state.Clip->Contains(Point));
        ForEachEnabled<RaycastFilter>(object, [&](auto& filter) { passes |= !filter.IsRaycastLocationValid(Point); });
        if (passes) return;
        ForEachEnabled<UiComponent>(object, [&](const UiComponent& component) {
            // An equal order passes, so the later object wins, and only a lower one is turned
            // away. Of hits with orders 0, 5 and 0, the second stays.
            if (!component.CatchesPointer() || state.Key.Order < Order || !component.GetRect().Contains(Point)) return;
            Hit = &object;
            Order = state.Key.Order;
        });
        for (GameObject* child : object.Children())
            if (child->ActiveSelf()) Cast(*child, state);
    }
};

} // namespace

Ref<EventSystem> EventSystem::Current() {
    return EnabledSystems().empty() ? nullptr : EnabledSystems().front();
}

int EventSystem::Count() {
    return static_cast<int>(EnabledSystems().size());
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    // One probe goes through all the canvases, so that orders are compared between them too.
    Probe probe{screenPoint};
    Canvas::ForEachRoot(CanvasMode::Overlay, [&](const Canvas& canvas) { probe.Cast(canvas.GetObject(), {}); });
    return probe.Hit;
}

float EventSystem::DragThreshold() {
    // On a screen of 1080 by 1920 this is 19.44 pixels, whichever way it is turned.
    return DragThresholdShare * std::min(Screen::Width(), Screen::Height());
}

void EventSystem::ProcessInput() {
    // The system is checked again for each touch, since a handler of the one before may have
    // disabled it.
    for (const Touch& touch : Input::Touches())
        if (IsActiveAndEnabled()) Follow(touch);
    if (Input::Wheel() == Vec2()) return;
    const Vec2 position = Input::MousePosition();
    const PointerEvent event{.Position = position, .Wheel = Input::Wheel(), .Hit = Raycast(position)};
    SendPointerEvent(FindPointerHandler<WheelHandler>(event.Hit.Get()), &WheelHandler::OnScroll, event);
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // The list is emptied before any handler runs. The pointers are let go without a click, but
    // presses, drags and hovers still get their closing events.
    for (const auto& pointer : std::exchange(_pointers, {}))
        Release(*pointer, false);
}

void EventSystem::Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began)
        _pointers.push_back(std::make_shared<Pointer>(PointerEvent{.Id = touch.Id, .PressPosition = touch.Position}));
    const auto found = std::ranges::find(_pointers, touch.Id, [](const auto& known) { return known->Event.Id; });
    // A touch whose beginning was not followed here has no pointer and is ignored.
    if (found == _pointers.end()) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the erasure below.
    const std::shared_ptr<Pointer> pointer = *found;
    // Erased before any event goes out. Otherwise a handler that disables the system would have
    // OnDisable release this pointer, and the last line here would release it again.
    if (touch.IsOver()) _pointers.erase(found);

    pointer->Event.Position = touch.Position;
    pointer->Event.Delta = touch.Delta;
    pointer->Event.Hit = Raycast(touch.Position);
    Hover(*pointer, pointer->Event.Hit.Get());
    if (touch.Phase == TouchPhase::Began) Press(*pointer);
    if (touch.Delta != Vec2()) Move(*pointer);
    if (touch.IsOver()) Release(*pointer, touch.Phase == TouchPhase::Ended);
}

void EventSystem::Press(Pointer& pointer) {
    GameObject* hit = pointer.Event.Hit.Get();
    pointer.Origin = hit;
    // Press and click handlers are looked up separately and may be different objects.
    pointer.Pressed = FindPointerHandler<PressHandler>(hit);
    pointer.Clicked = FindPointerHandler<ClickHandler>(hit);
    SendPointerEvent(pointer.Pressed, &PressHandler::OnPointerDown, pointer.Event);
    // The whole chain of parents hears of it, as TryToBeginDrag settles only later which of them
    // drags.
    for (GameObject* object = hit; object; object = object->Parent())
        SendPointerEvent(object, &DragHandler::OnPotentialDrag, pointer.Event);
}

void EventSystem::Move(Pointer& pointer) {
    if (!pointer.Dragged) TryToBeginDrag(pointer);
    SendPointerEvent(pointer.Dragged, &DragHandler::OnDrag, pointer.Event);
}

void EventSystem::TryToBeginDrag(Pointer& pointer) {
    const PointerEvent& event = pointer.Event;
    const bool farEnough = Length(event.Position - event.PressPosition) >= DragThreshold();
    // Goes up from where the press began, not from what is under the pointer now, and the nearest
    // object that accepts takes the drag.
    for (GameObject* object = pointer.Origin.Get(); object && !pointer.Dragged; object = object->Parent()) {
        bool waits = false;
        ForEachEnabled<DragHandler>(*object, [&](const DragHandler& handler) {
            waits = handler.UsesDragThreshold() && !farEnough;
            if (!waits && handler.AcceptsDrag(event)) pointer.Dragged = object;
        });
        // An object still waiting for the threshold holds up those above it, so a parent that
        // needs no threshold cannot take the drag first.
        if (waits && !pointer.Dragged) return;
    }
    if (!pointer.Dragged) return;
    // Without Clicked, the release after a drag does not click the object that was pressed.
    // Without Origin, no second drag can start from this press.
    pointer.Origin = pointer.Clicked = nullptr;
    // A press on another object ends here, while an object that is itself dragged stays pressed
    // until the release.
    if (pointer.Pressed != pointer.Dragged)
        SendPointerEvent(std::exchange(pointer.Pressed, nullptr), &PressHandler::OnPointerUp, event);
    SendPointerEvent(pointer.Dragged, &DragHandler::OnBeginDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    // Decided before OnPointerUp, whose handler may change what is there. The release may hit
    // another child than the press did, as long as both lead to the same click handler.
    const bool clicks = mayClick && pointer.Clicked == FindPointerHandler<ClickHandler>(pointer.Event.Hit.Get());
    SendPointerEvent(pointer.Pressed, &PressHandler::OnPointerUp, pointer.Event);
    if (clicks) SendPointerEvent(pointer.Clicked, &ClickHandler::OnPointerClick, pointer.Event);
    SendPointerEvent(pointer.Dragged, &DragHandler::OnEndDrag, pointer.Event);
    Hover(pointer, nullptr);
}

// Compares the chain of parents under the pointer with the last one. Going from one child of a
// panel to another sends an exit and an enter to the children and nothing to the panel. Null
// leaves everything.
void EventSystem::Hover(Pointer& pointer, GameObject* object) {
    std::vector<Ref<GameObject>> now;
    for (; object; object = object->Parent())
        now.emplace_back(object);
    const auto before = std::exchange(pointer.Hovered, now);
    for (const Ref<GameObject>& left : before)
        if (!std::ranges::count(now, left)) SendPointerEvent(left, &HoverHandler::OnPointerExit, pointer.Event);
    for (const Ref<GameObject>& entered : now)
        if (!std::ranges::count(before, entered))
            SendPointerEvent(entered, &HoverHandler::OnPointerEnter, pointer.Event);
}

} // namespace dravelund::engine

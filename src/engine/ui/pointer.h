#pragma once

#include "engine/base/log.h"
#include "engine/ui/ui_component.h"

// What a component derives from to hear of fingers and the mouse. An event goes to the object that was hit or, failing
// that, to the nearest one above it with an enabled handler of that kind.

namespace dravelund::engine {

// In screen pixels, with y up.
struct PointerEvent {
    std::int64_t Id = 0;
    Vec2 Position{};
    // Since the last frame.
    Vec2 Delta{};
    Vec2 PressPosition{};
    // In notches.
    Vec2 Wheel{};
    // What lies under the pointer now.
    Ref<GameObject> Hit;
};

// The release goes to whoever got the press, wherever the pointer is by then. It comes early when another object takes
// over with a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A press and a release on the same object, with no drag between them.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // Without the threshold, the drag begins at the first movement.
    virtual bool UsesDragThreshold() const { return true; }
    // A drag that is refused is offered to the next handler above.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    // A pointer has gone down on it or on something inside it.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Reaches the object under a pressed pointer and all above it, during drags too. Exits come before entries, and the
// last exit after the end of the drag.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

// Where it says no, pointers pass through its object and all below it.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

// The object itself or the nearest above it with an enabled handler of that kind; null when there is none.
template <class Handler>
GameObject* FindPointerHandler(GameObject* object) {
    while (object && !HasEnabled<Handler>(*object))
        object = object->Parent();
    return object;
}

// Delivers an event, real or made up: SendPointerEvent(joystick, &DragHandler::OnDrag, {.Position = hand}).
template <class Handler>
void SendPointerEvent(const Ref<GameObject>& target, void (Handler::*hook)(const PointerEvent&),
                      const PointerEvent& event) {
    if (target) ForEachEnabled<Handler>(*target, [&](Handler& handler) { Guarded([&] { (handler.*hook)(event); }); });
}

} // namespace dravelund::engine

#pragma once

#include "engine/ui/pointer.h"

namespace dravelund::engine {

struct Touch;

// Turns touches, the mouse and its wheel into pointer events as each frame begins. A scene with controls needs one.
// Of several, the one that was enabled first does the work.
class EventSystem : public Component {
public:
    // False when none is enabled.
    static Ref<EventSystem> Current();
    static int Count();

    // The topmost object of the overlay canvases that catches a pointer at this screen point, or null.
    static GameObject* Raycast(Vec2 screenPoint);
    // How many pixels a pointer must travel before it drags.
    static float DragThreshold();

    void ProcessInput();

private:
    struct Pointer {
        PointerEvent Event;
        Ref<GameObject> Origin, Pressed, Clicked, Dragged;
        std::vector<Ref<GameObject>> Hovered;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Follow(const Touch& touch);
    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void TryToBeginDrag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, GameObject* object);

    // Shared, because a handler may disable the system while one of them is in use.
    std::vector<std::shared_ptr<Pointer>> _pointers;
};

} // namespace dravelund::engine

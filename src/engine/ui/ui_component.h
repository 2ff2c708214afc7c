#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <type_traits>

namespace dravelund::engine {

class CanvasPainter;
struct CanvasState;

// A component of the interface. Its object has a RectTransform, and shows when it lies under a Canvas.
// Derive from it to draw triangles of your own in canvas order. The canvas asks only enabled components.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const;

    // Changes how this object and all below it are drawn and hit.
    virtual void Affect(CanvasState&) const {}
    // After its parent and earlier siblings, before its children. Not called while drawing is switched off.
    virtual void Draw(CanvasPainter&) {}
    // Whether a pointer stops at this object's rectangle.
    virtual bool CatchesPointer() const { return false; }
    // Its rectangle has another size or pivot.
    virtual void OnResized() {}

protected:
    // Has the layouts that depend on this object worked out again before the next drawing.
    void MarkLayoutDirty() const;

    template <class T>
    void SetLayoutValue(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkLayoutDirty();
    }
};

// The component as a UiComponent, or null. As a cast, but the answer is kept for each type: the canvas asks it of every
// component on its way down, every frame.
UiComponent* AsUiComponent(Component& component);

// T may be an interface. The action may add components.
template <class T, class Action>
void ForEachEnabled(const GameObject& object, Action action) {
    for (std::size_t i = 1; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        T* typed = nullptr;
        if constexpr (std::is_same_v<T, UiComponent>)
            typed = AsUiComponent(*component);
        else
            typed = dynamic_cast<T*>(component);
        if (typed) action(*typed);
    }
}

template <class T>
bool HasEnabled(const GameObject& object) {
    bool found = false;
    ForEachEnabled<T>(object, [&](T&) { found = true; });
    return found;
}

} // namespace dravelund::engine

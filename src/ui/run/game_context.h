#pragma once

#include "engine/base/ref.h"

namespace dravelund {
namespace engine {
class Canvas;
class Fields;
class GameObject;
} // namespace engine

// Where in the game scene the run's screens go. It is a field of that scene's scope.
class GameContext {
public:
    void Describe(Fields& fields);

    // The parent of the HUD and the pop-ups.
    Canvas& RootCanvas() const { return *_rootCanvas; }
    // The parent of the result screen and the stage map.
    GameObject& UiRoot() const { return *_uiRoot; }

    // Hiding the run's interface stops only its drawing and input: its screens and their routines stay live, so that
    // a flow that arrives meanwhile can start. What reacts to a loss of focus asks this first.
    bool InterfaceShown() const;
    void SetInterfaceShown(bool shown) const;

private:
    Ref<Canvas> _rootCanvas;
    Ref<GameObject> _uiRoot;
};

} // namespace dravelund

#pragma once

#include "engine/base/namespaces.h"

namespace dravelund::engine {

class Component;
class GameObject;

// Calls the components' hooks at their places in the frame, and carries out destruction. Only the engine needs it.
class Hooks {
public:
    static void Enlist(Component& component);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

    static void DestroyLater(GameObject& object, float delay);
    static void DestroyLater(Component& component);
    static void RunDestruction();
    // Runs the tree's last hooks and ends its lifetimes. Only deleting it is left.
    static void Retire(GameObject& object);

private:
    static void Retire(Component& component);
    static void RunEach(void (Component::*hook)(), bool Component::* has);
};

} // namespace dravelund::engine

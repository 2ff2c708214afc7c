#include "engine/scene/hooks.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace dravelund::engine {
namespace {

struct DoomedObject {
    Ref<GameObject> Object;
    double When;
};

struct Lists {
    std::vector<Ref<Component>> Running; // Those with a Start to come, an Update or a LateUpdate.
    std::vector<DoomedObject> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
};

Lists& State() {
    return PerApplication<Lists>();
}

} // namespace

void Hooks::Enlist(Component& component) {
    const bool wanted = !component._started || component._hasUpdate || component._hasLateUpdate;
    if (wanted && !std::exchange(component._listed, true)) State().Running.emplace_back(component);
}

void Hooks::RunStarts() {
    auto& running = State().Running;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a Start may enlist more, which start in this frame too.
    for (std::size_t i = 0; i < running.size(); ++i) {
        Component* component = running[i].Get();
        if (component && component->_live && !std::exchange(component->_started, true))
            Guarded([&] { component->Start(); });
    }
}

void Hooks::RunUpdates() {
    RunEach(&Component::Update, &Component::_hasUpdate);
}

void Hooks::RunLateUpdates() {
    RunEach(&Component::LateUpdate, &Component::_hasLateUpdate);
    std::erase_if(State().Running, [](const Ref<Component>& component) {
        return !component ||
               !(component->_listed = component->_live && (component->_hasUpdate || component->_hasLateUpdate));
    });
}

void Hooks::RunEach(void (Component::*hook)(), bool Component::* has) {
    auto& running = State().Running;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, and only those there at the start, as a hook may enlist more.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i].Get();
        if (component && component->_live && component->_started && component->*has)
            Guarded([&] { (component->*hook)(); });
    }
}

void Hooks::NotifyFocus(bool hasFocus) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
        Guarded([&] { component->OnApplicationFocus(hasFocus); });
}

void Hooks::NotifyQuit() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
        Guarded([&] { component->OnApplicationQuit(); });
}

void Hooks::DestroyLater(GameObject& object, float delay) {
    State().DoomedObjects.push_back({object, Time::PreciseNow() + delay});
}

void Hooks::DestroyLater(Component& component) {
    State().DoomedComponents.emplace_back(component);
}

// Last hooks may doom more, so both lists can grow while they are walked.
void Hooks::RunDestruction() {
    auto& objects = State().DoomedObjects;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list may grow.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* object = objects[i].Object.Get();
        if (!object || objects[i].When > Time::PreciseNow()) continue;
        Retire(*object);
        const GameObject* parent = object->_parent;
        object->Detach().reset();
        parent->NotifyChildrenChanged();
    }
    std::erase_if(objects, [](const DoomedObject& doomed) { return !doomed.Object; });

    auto& components = State().DoomedComponents;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as the list may grow.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component) continue;
        Retire(*component);
        component->End();
        std::erase_if(component->_object->_components, [&](const auto& own) { return own.get() == component; });
    }
    components.clear();
}

void Hooks::Retire(GameObject& object) {
    object.SetActive(false);
    // A last hook may add to the tree.
    for (std::vector<Component*> components;; components.clear()) {
        object.Collect(components, true);
        std::erase_if(components, [](const Component* component) { return component->_destroyed; });
        if (components.empty()) break;
        for (Component* component : components)
            if (component->_object->IsChildOf(object)) Retire(*component);
    }
    object.EndTree();
}

void Hooks::Retire(Component& component) {
    component._destroyed = true;
    component.Refresh();
    if (component._awake) Guarded([&] { component.OnDestroy(); });
}

} // namespace dravelund::engine

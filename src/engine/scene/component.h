#pragma once

#include "engine/base/ref.h"
#include "engine/content/authored.h"

namespace dravelund::engine {

class Container;
class GameObject;
class Transform;

// A field that refers to something to make copies of, by the component T on its top object. See template.h.
template <class T = GameObject>
class Template : public Ref<T> {
public:
    using Ref<T>::Ref;
    Template(const Ref<T>& original) : Ref<T>(original) {}
};

// A behaviour or a piece of data on a scene object. Its constructor must not touch the object: use Awake.
// Its routines end when the object is deactivated, and its subscriptions when it is destroyed.
// What a hook throws is logged, and the frame goes on.
class Component : public Authored {
public:
    Component() = default;
    Component(const Component&) = delete;

    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // On the same object; false when there is none. Defined in game_object.h.
    template <class T>
    Ref<T> GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    // Takes what it needs from the scene's services, before Awake: container.Inject(_storage, _analytics).
    virtual void Inject(Container&) {}

protected:
    // When the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update or LateUpdate.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after an Awake. The rest of the dying tree can still be used.
    virtual void OnDestroy() {}

    // These reach every component of an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // These reach every component, awake or not. The first also comes when an ancestor gets another parent.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    bool AcceptsRoutines() const override;

private:
    friend class GameObject;
    friend class Hooks;
    friend class TreeReader;

    // Every frame while enabled. These defaults take the component off the list, so an override can't call them.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    // Calls whichever of Awake, OnEnable and OnDisable are due.
    void Refresh();

    GameObject* _object = nullptr;
    AuthoredFactory _factory = nullptr;
    bool _enabled = true, _awake = false, _live = false, _started = false, _destroyed = false;
    bool _hasUpdate = true, _hasLateUpdate = true, _listed = false;
};

} // namespace dravelund::engine

#pragma once

#include "engine/scene/transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dravelund::engine {

class Scene;

// A named node of a scene, with ordered children and components. It belongs to its scene: keep a Ref to it.
// A plain pointer or reference is good until the end of the frame, when destruction takes effect.
class GameObject final : public Owner {
public:
    // Without a parent, at the top of the active scene. It gets the same kind of transform as its parent.
    static GameObject& Create(std::string name, GameObject* parent = nullptr, AuthoredFactory transform = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Canvas/Panel/Continue"
    std::string Path() const;
    // A name that cameras and queries can choose objects by.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    // Null within a template.
    Scene* GetScene() const;
    Transform& GetTransform() const { return static_cast<Transform&>(*_components.front()); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Null at the top of a scene.
    GameObject* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    bool IsChildOf(const GameObject& ancestorOrSelf) const;
    // Copy it before a loop that adds or moves children.
    const std::vector<GameObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject& Child(int index) const;
    // Follows child names and "..". Null when the path leads nowhere.
    GameObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Injects it, and wakes it if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddAndWake(std::make_unique<T>(std::forward<Args>(args)...), FactoryOf<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T may be a base class or an interface. Searches include this object, and go depth first.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetLifetime()};
        return {};
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> all;
        Collect(all, includeInactive);
        std::vector<Ref<T>> found;
        for (Component* component : all)
            if (T* typed = dynamic_cast<T*>(component)) found.emplace_back(typed, component->GetLifetime());
        return found;
    }

    // With its children, at the end of the frame, or of the first frame that is `delay` scaled seconds later.
    void Destroy(float delay = 0);
    // Moves it to the top of the persistent scene.
    void DontDestroyOnLoad();

private:
    friend class Component;
    friend class Hooks;
    friend class ObjectTemplate;
    friend class Scene;
    friend class TreeReader;
    friend GameObject& InstantiateObject(const GameObject&, const struct Placement&);

    GameObject(std::string name, AuthoredFactory transform);

    bool AcceptsRoutines() const override;

    // Copies the tree with its inner references. The copy belongs to nobody and is asleep.
    std::unique_ptr<GameObject> Copy() const;
    std::unique_ptr<GameObject> CopyShape(std::unordered_map<const Owner*, Owner*>& copies) const;
    Component& Add(std::unique_ptr<Component> component, AuthoredFactory factory);
    Component& AddAndWake(std::unique_ptr<Component> component, AuthoredFactory factory);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void Collect(std::vector<Component*>& components, bool includeInactive) const;
    void InjectTree(Container* container) const;
    void NotifyParentChanged() const;
    void NotifyChildrenChanged() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& touched);
    void EndTree();

    std::string _name;
    std::string _layer;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;            // Set only on a scene's hidden root.
    std::vector<GameObject*> _children; // Owned.
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

} // namespace dravelund::engine

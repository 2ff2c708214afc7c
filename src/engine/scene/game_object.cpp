/*
 * Keeps the tree of scene objects: builds, moves, copies and searches it, and passes activity down
 * it. An object owns its children through raw pointers, and a subtree changes hands as a
 * unique_ptr between Detach and Adopt. The links are changed first and the hooks told afterwards.
 * Activity is derived: an object is active when its own flag is set and its parent is active,
 * starting from a root that has a scene.
 */
#include "engine/scene/game_object.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scenes.h"

namespace dravelund::engine {
namespace {

// The cast is unchecked, so the factory must be one that makes a Component.
std::unique_ptr<Component> Make(AuthoredFactory factory) {
    return std::unique_ptr<Component>(static_cast<Component*>(factory().release()));
}

} // namespace

GameObject::GameObject(std::string name, AuthoredFactory transform) : _name(std::move(name)) {
    // The transform has to be the first component, as GetTransform takes the front of the list and
    // CopyShape skips that one entry.
    Add(Make(transform), transform);
}

GameObject& GameObject::Create(std::string name, GameObject* parent, AuthoredFactory transform) {
    // Chosen before the missing parent is replaced by the scene's root, so an object created
    // without a parent gets a plain Transform.
    if (!transform) transform = parent ? parent->GetTransform()._factory : FactoryOf<Transform>();
    if (!parent) parent = &Scenes::Active().Root();
    GameObject& object = parent->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), transform)));
    object.NotifyParentChanged();
    object.RefreshActivity();
    parent->NotifyChildrenChanged();
    return object;
}

GameObject::~GameObject() {
    for (const GameObject* child : _children)
        delete child;
}

std::string GameObject::Path() const {
    // Parent() is null below the hidden root, so the root's name stays out of the path.
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

Scene* GameObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (!_parent || !GetScene()) throw Error("{0} is not in a scene, and cannot be moved", Path());
    if (!parent) parent = &GetScene()->Root();
    // IsChildOf counts the object itself, so this refuses both itself and its descendants as the
    // new parent, either of which would close a loop.
    if (parent->IsChildOf(*this) || !parent->GetScene()) throw Error("{0} cannot go under {1}", Path(), parent->Path());
    if (parent == _parent) return;

    Transform& transform = GetTransform();
    // The world pose depends on the chain of parents, so it is read before Detach breaks that
    // chain.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.LossyScale();
    const GameObject* former = _parent;
    parent->Adopt(Detach());
    NotifyParentChanged();
    if (keepWorldPose) {
        const Vec3 inherited = parent->GetTransform().LossyScale();
        // Works per axis: a world scale of 6 under an inherited scale of 2 gives a local 3. Where
        // the inherited scale is 0 the quotient is useless, and mix keeps the local scale instead.
        transform.SetLocalScale(glm::mix(scale / inherited, transform.LocalScale(), glm::equal(inherited, Vec3())));
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }
    former->NotifyChildrenChanged();
    parent->NotifyChildrenChanged();
    RefreshActivity();
}

bool GameObject::IsChildOf(const GameObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsChildOf(ancestorOrSelf));
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{0} has no child {1}", Path(), index);
    return *_children[index];
}

GameObject* GameObject::Find(std::string_view path) const {
    auto* object = const_cast<GameObject*>(this);
    for (const std::string_view step : Split(path, '/')) {
        // Empty steps and "." stay where they are, so "Panel//Title" equals "Panel/Title". After a
        // failed step the object is null and the remaining steps are skipped.
        if (!object || step.empty() || step == ".") continue;
        const auto child = std::ranges::find(object->_children, step, &GameObject::_name);
        // Of several children with the same name, the first is taken.
        object = step == ".." ? object->_parent : child == object->_children.end() ? nullptr : *child;
    }
    return object;
}

int GameObject::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The count is read after the erase. With three siblings it is 2 here, so the huge index of
    // SetAsLastSibling is clamped to 2, which is the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), this);
    _parent->NotifyChildrenChanged();
}

void GameObject::Destroy(float delay) {
    if (!_parent || !GetScene()) throw Error("{0} is not in a scene, and cannot be destroyed", Path());
    Hooks::DestroyLater(*this, delay);
}

void GameObject::DontDestroyOnLoad() {
    SetParent(&Scenes::Persistent().Root());
}

bool GameObject::AcceptsRoutines() const {
    if (!_activeInHierarchy) Log::Error("A routine cannot start on {0}, which is inactive", Path());
    return _activeInHierarchy;
}

// Works in two passes. CopyShape first makes every object and component and records each original
// with its copy; only then are values copied, so a reference to something later in the tree
// already finds its counterpart in the map.
std::unique_ptr<GameObject> GameObject::Copy() const {
    Copies copies;
    std::unique_ptr<GameObject> copy = CopyShape(copies);
    std::vector<Component*> originals;
    Collect(originals, true);
    for (const Component* original : originals) {
        auto& component = static_cast<Component&>(*copies.at(original));
        // Set directly and not through SetEnabled, as no hook is due on a sleeping copy.
        component._enabled = original->_enabled;
        CopyValue(component, *original, copies);
        component.OnLoaded();
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::CopyShape(Copies& copies) const {
    std::unique_ptr<GameObject> copy(new GameObject(_name, GetTransform()._factory));
    copy->_layer = _layer;
    copy->_activeSelf = _activeSelf;
    copies[this] = copy.get();
    copies[&GetTransform()] = &copy->GetTransform();
    // The constructor has already made the transform, so copying starts at the second component.
    for (const auto& component : std::span(_components).subspan(1)) {
        if (!component->_factory) throw Error("{0} has a component that cannot be copied", Path());
        copies[component.get()] = &copy->Add(Make(component->_factory), component->_factory);
    }
    for (const GameObject* child : _children)
        copy->Adopt(child->CopyShape(copies));
    return copy;
}

Component& GameObject::Add(std::unique_ptr<Component> component, AuthoredFactory factory) {
    component->_object = this;
    component->_factory = factory;
    return *_components.emplace_back(std::move(component));
}

Component& GameObject::AddAndWake(std::unique_ptr<Component> component, AuthoredFactory factory) {
    Component& added = Add(std::move(component), factory);
    // Injection comes before Refresh, because Refresh may run Awake, which can rely on the
    // services. Within a template there is no scene and nothing is injected.
    if (Container* container = GetScene() ? GetScene()->Services() : nullptr) added.Inject(*container);
    added.Refresh();
    return added;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    return *_children.emplace_back(child.release());
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Needs a parent. Until the returned pointer is adopted or released, it is the object's sole
    // owner, and dropping it deletes the subtree.
    std::erase(std::exchange(_parent, nullptr)->_children, this);
    return std::unique_ptr<GameObject>(this);
}

// An object's components come before those of its children. Without includeInactive, a child that
// is switched off is left out with everything below it, but the object asked is included whatever
// its own state.
void GameObject::Collect(std::vector<Component*>& components, bool includeInactive) const {
    for (const auto& component : _components)
        components.push_back(component.get());
    for (const GameObject* child : _children)
        if (includeInactive || child->_activeSelf) child->Collect(components, includeInactive);
}

void GameObject::InjectTree(Container* container) const {
    if (!container) return;
    std::vector<Component*> components;
    Collect(components, true);
    for (Component* component : components)
        Guarded([&] { component->Inject(*container); });
}

void GameObject::NotifyParentChanged() const {
    // Hooks run from a list gathered beforehand, so one that adds components or children does not
    // disturb the loop.
    std::vector<Component*> components;
    Collect(components, true);
    for (Component* component : components)
        Guarded([&] { component->OnParentChanged(); });
}

void GameObject::NotifyChildrenChanged() const {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a hook may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i)
        Guarded([&] { _components[i]->OnChildrenChanged(); });
}

// The whole tree changes state before the first hook runs. Hooks may switch other objects, so the list is a stack.
void GameObject::RefreshActivity() {
    auto& touched = PerApplication<std::vector<Component*>, GameObject>();
    // A nested call works above this mark: if the outer call has 5 entries, the inner one starts
    // at 5 and cuts back to 5. Access is by index because the inner call may reallocate the
    // vector.
    const std::size_t first = touched.size();
    SpreadActivity(touched);
    for (std::size_t i = first, end = touched.size(); i < end; ++i)
        touched[i]->Refresh();
    touched.resize(first);
}

void GameObject::SpreadActivity(std::vector<Component*>& touched) {
    // A tree with neither parent nor scene, such as a fresh copy, stays inactive whatever its own
    // flag says.
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // If this object's state is unchanged, nothing below it can change on its account, so the
    // descent ends here.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // Routines stop during the spread, before any OnDisable of this change runs.
    if (!active) StopAllRoutines();
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        touched.push_back(component.get());
    }
    for (GameObject* child : _children)
        child->SpreadActivity(touched);
}

void GameObject::EndTree() {
    // Goes from the top down: an object's components, then the object, then its children.
    for (const auto& component : _components)
        component->End();
    End();
    for (GameObject* child : _children)
        child->EndTree();
}

} // namespace dravelund::engine

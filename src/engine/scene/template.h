#pragma once

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"

// Templates, making copies of them, and the fields that refer to scene objects. Include this in a component's .cpp.
namespace dravelund::engine {

// An entry with `components` or `children`: a tree of objects that never wakes.
class ObjectTemplate : public Asset {
public:
    GameObject& Root() const { return *_root; }
    void Read(const Node& node, const Reader& reader);

private:
    std::unique_ptr<GameObject> _root;
};

namespace detail {

// The object itself or its component; false when it has none.
template <class T>
Ref<T> Pick(GameObject& object) {
    if constexpr (std::same_as<T, GameObject>)
        return object;
    else
        return object.GetComponent<T>();
}

template <class T>
GameObject& ObjectOf(T& objectOrComponent) {
    if constexpr (std::same_as<T, GameObject>)
        return objectOrComponent;
    else
        return dynamic_cast<const Component&>(objectOrComponent).GetObject();
}

inline bool IsTemplateRoot(const GameObject& object) {
    return !object.Parent() && !object.GetScene();
}

[[noreturn]] void FailNoComponent(const Node* node, const GameObject& object, const std::type_info& type);
GameObject& ReadObjectPath(const Node& node, const Reader& reader);
GameObject& ReadTemplate(const Node& node, const Reader& reader);

template <class T, GameObject& (*Find)(const Node&, const Reader&)>
struct ObjectCodec {
    static void Read(Ref<T>& reference, const Node& node, const Reader& reader) {
        reference = nullptr;
        if (node.IsNull()) return;
        GameObject& object = Find(node, reader);
        reference = Pick<T>(object);
        if (!reference) FailNoComponent(&node, object, typeid(T));
    }
    // A reference into the copied tree moves to the copy.
    static void Copy(Ref<T>& to, const Ref<T>& from, const Copies& copies) {
        const auto copy = copies.find(dynamic_cast<const Owner*>(from.Get()));
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second), copy->second->GetLifetime());
    }
    static FieldValue Inspect(const Ref<T>& reference) { return {.IsMissing = !reference}; }
};

} // namespace detail

// In content, a path from the component's own object: "Panel/Continue", "..", or "/Title" from the top of the entry.
template <class T>
struct Codec<Ref<T>> : detail::ObjectCodec<T, detail::ReadObjectPath> {};

namespace detail {

template <class T>
struct TemplateCodec : ObjectCodec<T, ReadTemplate> {
    // A template that names itself keeps meaning the template, not each copy of it.
    static void Copy(Template<T>& to, const Template<T>& from, const Copies& copies) {
        if (from && IsTemplateRoot(ObjectOf(*from)))
            to = from;
        else
            ObjectCodec<T, ReadObjectPath>::Copy(to, from, copies);
    }
};

} // namespace detail

// In content, a template's address, a template written in place, or a path that starts with "." or "/".
// A type that those who hold its templates must not see specialises this, declaring the members of TemplateCodec, and
// defines them beside the type from TemplateCodec's.
template <class T>
struct Codec<Template<T>> : detail::TemplateCodec<T> {};

template <class T = GameObject>
Template<T> LoadTemplate(const std::string& address) {
    GameObject& root = Content::Load<ObjectTemplate>(address)->Root();
    const Ref<T> found = detail::Pick<T>(root);
    if (!found) detail::FailNoComponent(nullptr, root, typeid(T));
    return found;
}

// Where a copy goes. It keeps the original's local pose, except for what is given here in world terms.
struct Placement {
    GameObject* Parent = nullptr; // None: the top of the active scene.
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
    Container* Services = nullptr; // None: those of the scene that it goes to.
};

GameObject& InstantiateObject(const GameObject& original, const Placement& placement);

// Copies a template or a live object with its children, injects the copy and wakes it. Only listed fields are copied.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return detail::Pick<T>(InstantiateObject(detail::ObjectOf(*original), placement));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, GameObject& parent) {
    return Instantiate(original, {.Parent = &parent});
}

} // namespace dravelund::engine

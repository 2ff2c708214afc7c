/*
 * Turns content nodes into trees of scene objects, and puts live copies of such trees into scenes.
 * ObjectTemplate::Read makes two passes with one TreeReader: Shape makes the objects and queues
 * each component with its unread fields, then ReadFields fills them in the same order. Paths to
 * objects go through ReadObjectPath to the FindObject that ReadFields sets for the component at
 * hand. InstantiateObject needs a parent that is in a scene.
 */
#include "engine/scene/template.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_component.h"

namespace dravelund::engine {

// Makes every object and component first and reads their fields afterwards, so that a path can lead anywhere.
class TreeReader {
public:
    // Keys that IsObjectKey does not know stay in the pose as the transform's fields: of name,
    // position and children, only position is left. A name entry replaces the name passed in.
    std::unique_ptr<GameObject> Shape(const Node& node, std::string name, AuthoredFactory parentTransform) {
        Node pose = node;
        pose.Items.clear();
        for (const Node& item : node.AsMap())
            if (!IsObjectKey(item.Key)) pose.Items.push_back(item);

        std::unique_ptr<GameObject> object(new GameObject(std::move(name), TransformFor(node, pose, parentTransform)));
        // The transform is queued ahead of the object's components and children, so its fields are
        // read first.
        _pending.emplace_back(&object->GetTransform(), std::move(pose));
        _rootOf[object.get()] = node.RootOf;
        if (const Node* value = node.Find("name")) ReadValue(object->_name, *value);
        if (const Node* value = node.Find("active")) ReadValue(object->_activeSelf, *value);
        if (const Node* value = node.Find("layer")) ReadValue(object->_layer, *value);
        if (const Node* components = node.Find("components"))
            for (const Node& component : components->AsMap())
                AddComponent(*object, component);
        if (const Node* children = node.Find("children"))
            for (const Node& child : children->AsMap())
                object->Adopt(Shape(child, child.Key, object->GetTransform()._factory));
        return object;
    }

    void ReadFields(Reader reader) {
        for (const auto& [component, node] : _pending) {
            // Set anew for each component, so that a path starts from the object it belongs to.
            reader.FindObject = [&](const Node& path) -> GameObject& { return Follow(component->GetObject(), path); };
            ReadValue(*component, node, reader);
            component->OnLoaded();
        }
    }

private:
    // A key that Shape reads must be listed here, or it would land in the pose, where TransformFor
    // could take it for a rectangle's.
    static bool IsObjectKey(std::string_view key) {
        return key == "name" || key == "active" || key == "layer" || key == "transform" || key == "components" ||
               key == "children";
    }

    template <class Base>
    static AuthoredFactory FindType(const std::string& name, const Node& node) {
        const AuthoredFactory factory = Types::Find(name);
        if (!factory || !dynamic_cast<Base*>(factory().get()))
            node.Fail("there is no {0} named {1}", TypeName<Base>(), name);
        return factory;
    }

    // What follows a # only keeps the keys of one object apart: Sound#2 names the type Sound.
    static AuthoredFactory ComponentType(const Node& node) {
        return FindType<Component>(std::string(SplitOnce(node.Key, '#').first), node);
    }

    // An object is a rectangle when its parent is one, or when it has a rectangle's keys or an interface component.
    static AuthoredFactory TransformFor(const Node& node, const Node& pose, AuthoredFactory parentTransform) {
        if (const Node* type = node.Find("transform")) return FindType<Transform>(type->AsText(), *type);
        const Transform plain;
        // These are position, rotation and scale, as Transform describes them.
        const Fields known = Fields::Of(plain);
        const Node* components = node.Find("components");
        const auto isInterface = [](const Node& item) {
            return dynamic_cast<UiComponent*>(ComponentType(item)().get()) != nullptr;
        };
        const bool isPlain = std::ranges::all_of(pose.Items, [&](const Node& item) { return known.Find(item.Key); }) &&
                             (!components || std::ranges::none_of(components->AsMap(), isInterface));
        return isPlain ? parentTransform : FactoryOf<RectTransform>();
    }

    void AddComponent(GameObject& object, Node node) {
        const AuthoredFactory factory = ComponentType(node);
        Component& component =
            object.Add(std::unique_ptr<Component>(static_cast<Component*>(factory().release())), factory);
        // Find points into the node, so the value is read before Remove. What is left is for
        // ReadFields.
        if (const Node* enabled = node.Find("enabled")) ReadValue(component._enabled, *enabled);
        node.Remove("enabled");
        _pending.emplace_back(&component, std::move(node));
    }

    // A path with a leading / climbs to the nearest object that is the top of the source the path
    // came from, so a tree placed inside a larger one keeps its own top. If none is met, the climb
    // ends at the top of the whole tree.
    GameObject& Follow(GameObject& from, const Node& path) {
        GameObject* start = &from;
        if (path.AsText().starts_with('/'))
            while (start->_parent && !std::ranges::count(_rootOf[start], path.From))
                start = start->_parent;
        GameObject* found = start->Find(path.Text);
        if (!found) path.Fail("there is no object {0} from {1}", path.Text, start->Path());
        return *found;
    }

    // The pointers do not own: the tree that Shape returns must outlive ReadFields.
    std::vector<std::pair<Component*, Node>> _pending;
    std::unordered_map<const GameObject*, std::vector<const Source*>> _rootOf;
};

void ObjectTemplate::Read(const Node& node, const Reader& reader) {
    TreeReader tree;
    _root = tree.Shape(node, Name(), FactoryOf<Transform>());
    tree.ReadFields(reader);
}

void detail::FailNoComponent(const Node* node, const GameObject& object, const std::type_info& type) {
    if (node) node->Fail("{0} has no {1}", object.Path(), TypeName(type));
    throw Error("{0} has no {1}", object.Path(), TypeName(type));
}

GameObject& detail::ReadObjectPath(const Node& node, const Reader& reader) {
    if (!reader.FindObject) node.Fail("only a component can refer to a scene object");
    return reader.FindObject(node);
}

GameObject& detail::ReadTemplate(const Node& node, const Reader& reader) {
    // Without a leading . or / the text counts as an address, even Panel/Continue, which a Ref
    // field would take as a path.
    if (node.Text.starts_with('.') || node.Text.starts_with('/')) return ReadObjectPath(node, reader);
    return Read<AssetRef<ObjectTemplate>>(node, reader)->Root();
}

GameObject& InstantiateObject(const GameObject& original, const Placement& placement) {
    GameObject& parent = placement.Parent ? *placement.Parent : Scenes::Active().Root();
    if (!parent.GetScene()) throw Error("{0} is not in a scene, and cannot take a child", parent.Path());

    GameObject& copy = parent.Adopt(original.Copy());
    copy.NotifyParentChanged();
    // Converted through the parent, so the copy must be adopted by now: under an unturned,
    // unscaled parent at x 10, a world x of 12 becomes a local x of 2.
    if (placement.Position) copy.GetTransform().SetPosition(*placement.Position);
    if (placement.Rotation) copy.GetTransform().SetRotation(*placement.Rotation);
    copy.InjectTree(placement.Services ? placement.Services : parent.GetScene()->Services());
    parent.NotifyChildrenChanged();
    // Last, so that components wake in their final place with their services injected.
    copy.RefreshActivity();
    return copy;
}

} // namespace dravelund::engine

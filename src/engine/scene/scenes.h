#pragma once

#include "engine/routines/future.h"
#include "engine/scene/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace dravelund::engine {

// A tree of objects that come and go together, and the services that its Scope registers.
class Scene {
public:
    // An empty scene, or a copy of the template's tree that Wake brings to life.
    explicit Scene(std::string name, const GameObject* original = nullptr);
    ~Scene();

    // The address it was loaded from.
    const std::string& Name() const { return _name; }
    // The hidden parent of its top-level objects. It carries the components at the top of the scene's file.
    GameObject& Root() const { return *_root; }
    // Its own scope's, else the persistent scene's, else null.
    Container* Services() const;

private:
    friend class Scenes;
    void Wake();
    void Close();

    std::string _name;
    std::unique_ptr<GameObject> _root;
    std::shared_ptr<Container> _services;
};

enum class LoadSceneMode { Single, Additive };

// A load or unload under way. Awaiting it throws what made it fail.
class SceneOperation : public Future<> {
public:
    float Progress() const { return IsDone() ? 1 : *_progress; }

private:
    friend class Scenes;
    std::shared_ptr<float> _progress = std::make_shared<float>();
};

// The loaded scenes. A scene is a template by its address, such as "scenes/main_menu".
class Scenes {
public:
    // Reads the scene at the end of this frame and brings it in at the end of the next. In single mode the other
    // scenes go first, their scopes before their objects; if the scene cannot be read, they stay.
    static SceneOperation LoadAsync(std::string address, LoadSceneMode mode = LoadSceneMode::Single);
    static SceneOperation UnloadAsync(std::string address);

    // At once. Only between frames: for the first scene, and for tests.
    static Scene& Load(const std::string& address, LoadSceneMode mode = LoadSceneMode::Single);
    // Fills the persistent scene, whose scope is the parent of every other. Before any other scene.
    static Scene& LoadPersistent(const std::string& address);

    // Where new objects go: the oldest scene beside the persistent one. An empty one is made when there is none.
    static Scene& Active();
    // Holds what survives scene changes.
    static Scene& Persistent();
    static Scene* Find(std::string_view address);
    // The persistent scene first.
    static std::vector<Scene*> All();

    // The components of active objects in all scenes. Slow: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const Scene* scene : All())
            if (scene->Root().ActiveSelf())
                std::ranges::move(scene->Root().GetComponentsInChildren<T>(), std::back_inserter(found));
        return found;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const auto found = FindAll<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

private:
    friend class Application;
    static void RunOperations();
    static void Unload(Scene& scene);
    static void UnloadAllButPersistent();
    static void UnloadEverything();
};

} // namespace dravelund::engine

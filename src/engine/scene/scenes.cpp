/*
 * Keeps the application's loaded scenes, one persistent and others beside it, and carries each
 * from template to closed tree. A scene loaded from a template is listed in the shared state first
 * and then woken: its scope is built, its tree injected and switched on, its entry points started.
 * Asynchronous requests wait in a queue that RunOperations works through from the front, so a load
 * that succeeds takes two calls and an unload one.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/container/scope.h"
#include "engine/scene/hooks.h"
#include "engine/scene/template.h"

#include <deque>

namespace dravelund::engine {
namespace {

// Must differ from 0, which RunOperations takes to mean that the template has not been read yet.
constexpr float ProgressWhenRead = 0.9f;

struct Request {
    SceneOperation Operation;
    std::string Address;
    std::optional<LoadSceneMode> Mode; // None for an unload.
};

struct Loaded {
    std::unique_ptr<Scene> Persistent;
    // Oldest first: Active takes the front, and UnloadAllButPersistent works from the back.
    std::vector<std::unique_ptr<Scene>> Others;
    std::deque<Request> Requests;
};

Loaded& State() {
    return PerApplication<Loaded>();
}

} // namespace

Scene::Scene(std::string name, const GameObject* original)
    : _name(std::move(name)),
      _root(original ? original->Copy() : std::unique_ptr<GameObject>(new GameObject(_name, FactoryOf<Transform>()))) {
    _root->_scene = this;
    // A copy waits for Wake instead, which injects it first.
    if (!original) _root->RefreshActivity();
}

Scene::~Scene() = default;

Container* Scene::Services() const {
    const Scene* persistent = State().Persistent.get();
    return _services || !persistent ? _services.get() : persistent->_services.get();
}

void Scene::Wake() {
    _root->NotifyParentChanged();
    // Services() still gives the persistent scene's container here, as the parent of the new one.
    // For the persistent scene itself it gives null.
    if (const Ref<Scope> scope = _root->GetComponent<Scope>()) Guarded([&] { _services = scope->Build(Services()); });
    _root->InjectTree(Services());
    _root->RefreshActivity();
    if (_services) _services->StartEntryPoints();
}

void Scene::Close() {
    if (_services) _services->Dispose();
    Hooks::Retire(*_root);
}

SceneOperation Scenes::LoadAsync(std::string address, LoadSceneMode mode) {
    return State().Requests.emplace_back(SceneOperation(), std::move(address), mode).Operation;
}

SceneOperation Scenes::UnloadAsync(std::string address) {
    return State().Requests.emplace_back(SceneOperation(), std::move(address)).Operation;
}

Scene& Scenes::Load(const std::string& address, LoadSceneMode mode) {
    // Read before anything is unloaded, so a failure here leaves the other scenes as they are.
    const Template<GameObject> original = LoadTemplate(address);
    if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
    Scene& scene = *State().Others.emplace_back(std::make_unique<Scene>(address, original.Get()));
    scene.Wake();
    return scene;
}

Scene& Scenes::LoadPersistent(const std::string& address) {
    auto scene = std::make_unique<Scene>(address, LoadTemplate(address).Get());
    // Whatever has been put there already stays.
    const std::unique_ptr<Scene> earlier = std::exchange(State().Persistent, std::move(scene));
    // It has taken the earlier one's place by now, so Services() does not find the earlier
    // container as a parent.
    Persistent().Wake();
    if (earlier) {
        // Walks a copy of the list, as objects may leave the root meanwhile.
        for (GameObject* object : std::vector(earlier->Root().Children()))
            object->DontDestroyOnLoad();
        earlier->Close();
    }
    return Persistent();
}

Scene& Scenes::Active() {
    auto& scenes = State().Others;
    if (scenes.empty()) scenes.push_back(std::make_unique<Scene>("Untitled"));
    return *scenes.front();
}

Scene& Scenes::Persistent() {
    if (!State().Persistent) State().Persistent = std::make_unique<Scene>("Persistent");
    return *State().Persistent;
}

Scene* Scenes::Find(std::string_view address) {
    // When an address was loaded twice, the older scene is found, and so is unloaded first.
    for (Scene* scene : All())
        if (scene->Name() == address) return scene;
    return nullptr;
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes{&Persistent()};
    for (const auto& scene : State().Others)
        scenes.push_back(scene.get());
    return scenes;
}

void Scenes::RunOperations() {
    auto& requests = State().Requests;
    if (requests.empty()) return;
    // A copy, whose operation shares its progress with the one that the caller holds.
    const auto [operation, address, mode] = requests.front();
    try {
        if (mode && operation.Progress() == 0) {
            LoadTemplate(address);
            *operation._progress = ProgressWhenRead;
            // The request stays at the front with its progress at 0.9, so the next call goes on to
            // Load.
            return;
        }
        if (mode)
            Load(address, *mode);
        else if (Scene* scene = Find(address); scene && scene != &Persistent())
            Unload(*scene);
        else
            throw Error("The scene {0} is not loaded", address);
        operation.Resolve();
    } catch (...) {
        operation.Fail(std::current_exception());
    }
    requests.pop_front();
}

void Scenes::Unload(Scene& scene) {
    // The scene is still listed while its last hooks run, and is deleted only afterwards.
    scene.Close();
    std::erase_if(State().Others, [&](const auto& other) { return other.get() == &scene; });
}

void Scenes::UnloadAllButPersistent() {
    while (!State().Others.empty())
        Unload(*State().Others.back());
}

void Scenes::UnloadEverything() {
    UnloadAllButPersistent();
    Persistent().Close();
    UnloadAllButPersistent(); // Last hooks may have made an object.
    State().Persistent.reset();
}

} // namespace dravelund::engine

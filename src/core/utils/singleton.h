#pragma once

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/scene/scenes.h"

namespace dravelund {

// The base of a component that exists once and is reached from anywhere: class Camera : public Singleton<Camera>.
// A second one destroys its own object as it wakes. An override of Awake or OnDestroy must call the one here.
template <class T>
class Singleton : public Component {
public:
    // Ask this first while a scene is being torn down, so as not to make a new one in it.
    static bool Exists() { return bool(Registered()); }

    // When no scene has an active one, makes one and warns.
    static T& GetInstance() {
        Ref<T>& instance = Registered();
        if (!instance) instance = Scenes::FindFirst<T>();
        if (!instance) {
            Log::Warning("Creating new instance of {0}. Is this intended behaviour?", FullTypeName(typeid(T)));
            instance = GameObject::Create(TypeName<T>()).template AddComponent<T>();
        }
        return *instance;
    }

protected:
    void Awake() override {
        if (!Exists())
            Registered() = static_cast<T*>(this);
        else if (!IsInstance())
            GetObject().Destroy();
    }

    void OnDestroy() override {
        if (IsInstance()) Registered() = nullptr;
    }

    // False for a duplicate, which lives until the end of the frame.
    bool IsInstance() const { return Registered().Get() == this; }

private:
    // Only T derives from Singleton<T>.
    Singleton() = default;
    friend T;

    static Ref<T>& Registered() { return PerApplication<Ref<T>, Singleton>(); }
};

// The base of a plain object that is made on first use and lasts as long as the application:
// class GameStartupDataHandler : public ClassSingleton<GameStartupDataHandler>.
template <class T>
class ClassSingleton {
public:
    static T& Instance() { return PerApplication<T, ClassSingleton>(); }

private:
    // Only T derives from ClassSingleton<T>.
    ClassSingleton() = default;
    friend T;
};

} // namespace dravelund

#pragma once

#include "core/utils/generic_pool.h"
#include "engine/scene/game_object.h"

namespace dravelund {

// How a pooled object is hidden. One that is scaled to zero stays active, so its hooks and routines go on.
enum class DisableMethod { SetActive, ScaleZero };

// A scene object in a pool. It is hidden from the moment it is wrapped until it is handed out.
class PoolGameObject : public IPoolObject {
public:
    explicit PoolGameObject(engine::GameObject& gameObject, DisableMethod disableMethod = DisableMethod::SetActive);

    bool IsAlive() const override { return bool(GameObject); }
    void OnEnterPool() override;
    // With ScaleZero it gets back the scale that it had when it was wrapped.
    void OnExitPool() override;
    void DestroySelf() override;

    Event<> OnEnterPoolEvent;
    const Ref<engine::GameObject> GameObject;

private:
    void SetShown(bool shown) const;

    DisableMethod _disableMethod;
    Ref<engine::Transform> _transform;
    Vec3 _defaultScale;
};

// A pooled scene object with its component T, which is added if it has none.
template <class T>
class PoolComponent : public PoolGameObject {
public:
    explicit PoolComponent(engine::GameObject& gameObject, DisableMethod disableMethod = DisableMethod::SetActive)
        : PoolGameObject(gameObject, disableMethod), Component(gameObject.GetComponent<T>()) {
        if constexpr (std::is_default_constructible_v<T>)
            if (!Component) Component = gameObject.AddComponent<T>();
    }

    Ref<T> Component;
};

} // namespace dravelund

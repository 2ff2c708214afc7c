#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace dravelund {

class PoolContainer;

// The one way to destroy an entity of the game world: add this, or publish it delayed. The entity and its descendants
// stay until the destruction module runs, late in the update.
struct DestroyEntityEvent {};

// The object in the entity's `RefComponent<GameObject>` is destroyed with it.
struct DestroyGameObjectOnEntityDestructionTag {};
// The same tag under the name that the combat code's factories use.
using DestroySceneObjectOnEntityDestructionTag = DestroyGameObjectOnEntityDestructionTag;

// The object in the entity's `RefComponent<IPoolObject>` goes back to this pool.
struct ReturnToPullOnEntityDestructionComponent {
    Ref<dravelund::PoolContainer> PoolContainer;
};

// Actions to run just before the entity is destroyed, while it still has its components. One that throws is logged
// and does not stop the others.
class OnDestroyCallback {
public:
    const Event<>& Callback() const { return _callback; }

    // Does not run once its owner has ended.
    Subscription AddCallback(const Owner* owner, std::function<void()> action);
    // For an action that holds nothing but handles and values.
    Subscription AddCallback(std::function<void()> action);

    void RemoveCallback(Subscription callback) { _callback.Unsubscribe(callback); }
    void RemoveCallback(const Owner* owner) { _callback.Unsubscribe(owner); }

private:
    Event<> _callback;
};

} // namespace dravelund

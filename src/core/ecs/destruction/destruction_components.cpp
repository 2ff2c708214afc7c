/*
 * Wraps each action in Guarded as it is subscribed, so that the guard covers one action at a time.
 */
#include "core/ecs/destruction/destruction_components.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"

namespace dravelund {

Subscription OnDestroyCallback::AddCallback(const Owner* owner, std::function<void()> action) {
    return _callback.Subscribe(owner, [call = std::move(action)] { Guarded(call); });
}

Subscription OnDestroyCallback::AddCallback(std::function<void()> action) {
    // This shared owner lasts as long as the application, so it does not end the action early.
    return AddCallback(&PerApplication<Owner, OnDestroyCallback>(), std::move(action));
}

} // namespace dravelund

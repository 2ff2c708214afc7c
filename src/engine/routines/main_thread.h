#pragma once

#include "engine/base/owner.h"

#include <functional>

namespace dravelund::engine {

// Hands work back to the main thread, where it runs early in the next frame unless its owner has ended by then.
class MainThread {
public:
    // From any thread. Take the lifetime on the main thread beforehand.
    static void Post(Lifetime owner, std::function<void()> action);
    // From the main thread.
    static void Post(const Owner* owner, std::function<void()> action) {
        Post(owner->GetLifetime(), std::move(action));
    }

private:
    friend class Application;
    static void RunPosted();
    static void DropPosted();
};

} // namespace dravelund::engine

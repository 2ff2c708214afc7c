#pragma once

#include "engine/base/owner.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace dravelund::engine {

// Names one listener of one event. Keep it only to unsubscribe that listener alone.
enum class Subscription : unsigned { None };

namespace detail {

// The part of an event that does not depend on its arguments.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners(Listeners&&) = default;
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it keeps its own listeners, so it is safe on itself.
    Listeners& operator=(const Listeners&) { return *this; }
    Listeners& operator=(Listeners&&) = default;

    // Drops every listener of that owner.
    void Unsubscribe(const Owner* owner);
    void Unsubscribe(Subscription subscription);
    void Clear() { _list.reset(); }
    bool HasListeners() const;

protected:
    struct Listener {
        Lifetime Life;
        Subscription Id;
        std::shared_ptr<const void> Function;
    };

    Subscription Add(const Owner& owner, std::shared_ptr<const void> function);

    // Replaced, not changed, while a raise is walking it.
    std::shared_ptr<std::vector<Listener>> _list;

private:
    std::vector<Listener>& Editable();
};

} // namespace detail

// A list of listeners, called in the order they subscribed. A raise works on a snapshot: who subscribes or
// unsubscribes meanwhile counts from the next one, but a listener whose owner has ended is never called.
// What a listener throws reaches the raiser. A copy of an event has no listeners.
template <class... Args>
class Event : public detail::Listeners {
public:
    // The listener may leave out all the arguments.
    template <class Function>
    Subscription Subscribe(const Owner* owner, Function listener) {
        if constexpr (std::invocable<Function&, Args...>)
            return Add(*owner, std::make_shared<const Call>(std::move(listener)));
        else
            return Subscribe(owner, [call = std::move(listener)](Args...) mutable { call(); });
    }

    // Subscribe(this, &Hud::Refresh)
    template <class T, class Method, class Base>
    Subscription Subscribe(T* owner, Method Base::* method) {
        if constexpr (std::invocable<Method Base::*, T*, Args...>)
            return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
        else
            return Subscribe(owner, [owner, method](Args...) { (owner->*method)(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = _list;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot)
            if (listener.Life) (*static_cast<const Call*>(listener.Function.get()))(args...);
    }

private:
    using Call = std::function<void(Args...)>;
};

} // namespace dravelund::engine

#pragma once

#include "engine/base/event.h"

#include <cmath>

namespace dravelund {

// A value that tells its observers when it changes. They are the listeners of an Event: called in order, and gone with
// their owner. Hand it out as const to let others watch it but not set it.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    Observable(const Observable&) = default;
    Observable& operator=(const Observable&) = delete; // It would change the value unobserved.

    const T& Value() const { return _value; }

    // An observer may set it again: those that have not been called yet then see only the newer value.
    void SetValue(T value) {
        if (Holds(value)) return;
        _value = std::move(value);
        _observers.Raise(_value);
    }

    // The observer is a function or a method of the owner, and may leave out the argument.
    template <class Subscriber, class Observer>
    Subscription Subscribe(Subscriber* owner, Observer observer, bool notifyAfterSubscribe = true) const {
        const Subscription subscription = _observers.Subscribe(owner, observer);
        if (notifyAfterSubscribe) {
            Event<const T&> first;
            first.Subscribe(owner, std::move(observer));
            first.Raise(_value);
        }
        return subscription;
    }

    void Unsubscribe(const Owner* owner) const { _observers.Unsubscribe(owner); }
    void Unsubscribe(Subscription subscription) const { _observers.Unsubscribe(subscription); }

private:
    bool Holds(const T& value) const {
        if constexpr (std::floating_point<T>)
            if (std::isnan(_value) && std::isnan(value)) return true;
        return _value == value;
    }

    T _value{};
    mutable Event<const T&> _observers;
};

} // namespace dravelund

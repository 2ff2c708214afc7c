#pragma once

#include <memory>
#include <utility>

namespace dravelund {

// One object held by several owners: copying the handle shares the object, so what one owner writes into it the
// others read, and it lives as long as its last owner. Building one from a value makes a new object. Never null.
template <class T>
class Shared {
public:
    Shared() : Shared(T()) {}
    explicit Shared(T value) : _value(std::make_shared<T>(std::move(value))) {}

    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

    // One object, rather than two that happen to be alike.
    bool SharesWith(const Shared& other) const { return _value == other._value; }

private:
    std::shared_ptr<T> _value;
};

} // namespace dravelund

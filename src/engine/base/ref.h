#pragma once

#include "engine/base/owner.h"

#include <concepts>
#include <functional>
#include <typeinfo>

namespace dravelund::engine {

// Throws the error for using a reference to nothing.
[[noreturn]] void ThrowMissing(const std::type_info& type);

// A weak reference to an owner (a scene object, a component, a service). It is false once the object is destroyed,
// and using it then throws. Two are equal when they refer to the same live object, or both to none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
    Ref(T& object) : Ref(&object) {}
    // For an object that lasts as long as something else does.
    Ref(T* object, Lifetime lifetime) : _object(object), _lifetime(std::move(lifetime)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    // Null when the object is gone.
    T* Get() const { return _lifetime ? _object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowMissing(typeid(T*));
        return *object;
    }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

    // False unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _lifetime};
    }

    const Lifetime& GetLifetime() const { return _lifetime; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace dravelund::engine

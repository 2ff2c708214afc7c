#pragma once

#include "engine/base/names.h"
#include "engine/base/owner.h"

#include <memory>
#include <string>

namespace dravelund::engine {

class Fields;

// What content can name as a type: an asset or a component.
class Authored : public Owner {
public:
    // Lists the authored fields, after those of the base class. See engine/content/fields.h.
    virtual void Describe(Fields&) {}
    // Called once the fields have been read or copied. What they refer to may still be loading.
    virtual void OnLoaded() {}
};

using AuthoredFactory = std::unique_ptr<Authored> (*)();

// Null for a type that cannot be made without arguments.
template <class T>
constexpr AuthoredFactory FactoryOf() {
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> std::unique_ptr<Authored> { return std::make_unique<T>(); };
    else
        return nullptr;
}

// The types that content may name. Each module adds its own in one function, which app/modules.cpp calls.
class Types {
public:
    // Under their class names.
    template <class... Ts>
    static void Add() {
        static_assert((std::is_default_constructible_v<Ts> && ...), "An authored type is made without arguments");
        (Add(TypeName<Ts>(), FactoryOf<Ts>()), ...);
    }
    static void Add(const std::string& name, AuthoredFactory factory);

    // Null for an unknown name.
    static AuthoredFactory Find(const std::string& name);
};

} // namespace dravelund::engine

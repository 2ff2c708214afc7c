#pragma once

#include "engine/base/namespaces.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace dravelund::engine {

// Any default-constructible type is a component. One without fields is a tag and takes no storage.
template <class T>
inline constexpr bool IsTag = std::is_empty_v<T>;

// What a world must know to store a component type. It keeps the storage itself free of templates.
struct ComponentType {
    const std::type_info* Info;
    std::size_t Size = 0; // 0 for a tag
    void (*Construct)(void*) = nullptr;
    void (*Reset)(void*) = nullptr;
    void (*Destruct)(void*) = nullptr; // null when there is nothing to release
    unsigned Id = 0;                   // given on first use; no entity ever has component 0
    // Where its bit lies in an entity's mask, set with the id: the word, and the bit in it.
    unsigned MaskWord = 0;
    std::uint64_t MaskBit = 0;
};

template <class T>
constexpr ComponentType DescribeComponentType() {
    static_assert(std::is_class_v<T> && !std::is_const_v<T>, "Name a component by its plain type");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    ComponentType type{&typeid(T)};
    if constexpr (!IsTag<T>) {
        type.Size = sizeof(T);
        type.Construct = [](void* slot) { ::new (slot) T(); };
        // A component that holds buffers may offer `Recycle()`, which restores every default but keeps the memory.
        type.Reset = [](void* slot) {
            if constexpr (requires(T component) { component.Recycle(); })
                static_cast<T*>(slot)->Recycle();
            else
                *static_cast<T*>(slot) = T();
        };
        if constexpr (!std::is_trivially_destructible_v<T>)
            type.Destruct = [](void* slot) { static_cast<T*>(slot)->~T(); };
    }
    return type;
}

template <class T>
inline constinit ComponentType ComponentTypeOf = DescribeComponentType<T>();

} // namespace dravelund::engine

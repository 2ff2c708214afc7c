#pragma once

#include "engine/ecs/component_type.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <source_location>

namespace dravelund::engine {

class EcsWorld;

// A handle to a set of components in a world. Copy it freely; the default one is null. `IsDead` may be asked at any
// time, even after the world is gone. Every operation on components throws when the entity is dead.
// A reference to a component stays valid until that component is removed.
class Entity {
    using Where = std::source_location;

public:
    Entity() = default;

    // Inline, since walks ask it of every handle they hold: the generation in the slot of the handle's world.
    bool IsDead() const {
        const WorldSlots& slots = _worldSlots[_place >> IndexBits];
        const std::size_t index = _place & IndexMask;
        return index >= slots.Count || slots.Of[index].Generation != _generation;
    }
    bool IsAlive() const { return !IsDead(); }
    bool IsNull() const { return _generation == 0; }

    // Adds the component with its defaults when it is missing.
    template <class T>
    T& Get(Where where = Where::current()) const {
        if constexpr (IsTag<T>) {
            AddTag(*this, ComponentTypeOf<T>, where);
            return AnyTag<T>;
        } else {
            return *static_cast<T*>(GetOrAdd(*this, ComponentTypeOf<T>, where));
        }
    }

    // Adds the component or overwrites it.
    template <class T>
    T& Set(T value, Where where = Where::current()) const {
        return Get<T>(where) = static_cast<T&&>(value);
    }

    template <class T>
    bool Has(Where where = Where::current()) const {
        return Has(*this, ComponentTypeOf<T>, where);
    }

    // Null when the component is missing.
    template <class T>
    T* TryGet(Where where = Where::current()) const {
        static_assert(!IsTag<T>, "A tag has nothing to read: ask Has");
        return static_cast<T*>(Find(*this, ComponentTypeOf<T>, where));
    }

    // Does nothing when the component is missing. The entity dies with its last component.
    template <class T>
    void Del(Where where = Where::current()) const {
        Del(*this, ComponentTypeOf<T>, where);
    }

    // Removes every component at once. In the game world, add a `DestroyEntityEvent` instead.
    void Destroy(Where where = Where::current()) const;

    EcsWorld& World(Where where = Where::current()) const;

    // The slot in its world: small, and given to a later entity once this one is dead.
    int Index() const { return static_cast<int>(_place & IndexMask); }
    // Tells this handle from those that held the slot before or will after.
    int Generation() const { return static_cast<int>(_generation); }

    friend bool operator==(Entity, Entity) = default;
    friend std::strong_ordering operator<=>(Entity, Entity) = default;

private:
    friend class EcsWorld;
    friend class SystemList;

    static constexpr int IndexBits = 24;
    static constexpr std::uint32_t IndexMask = (1u << IndexBits) - 1;
    static constexpr int MaxWorlds = 1 << (32 - IndexBits);

    struct Slot {
        std::uint32_t Generation = 0; // 0 while the slot is free
        int ComponentCount = 0;
    };
    // A world's slots, kept by its number while it lives. Number 0, that of the null handle, stays empty.
    struct WorldSlots {
        const Slot* Of = nullptr;
        std::size_t Count = 0;
    };
    static std::array<WorldSlots, MaxWorlds> _worldSlots;

    template <class T>
    static inline T AnyTag{};

    Entity(std::uint32_t place, std::uint32_t generation) : _place(place), _generation(generation) {}

    // The handle goes by value, in a register, and the place of the call is read only to report a dead entity.
    static void* GetOrAdd(Entity entity, ComponentType& type, Where where);
    static void AddTag(Entity entity, ComponentType& type, Where where); // `GetOrAdd` without a pool to ask
    static void* Find(Entity entity, const ComponentType& type, Where where);
    static bool Has(Entity entity, const ComponentType& type, Where where);
    static void Del(Entity entity, const ComponentType& type, Where where);

    std::uint32_t _place = 0; // the world's number above the index
    std::uint32_t _generation = 0;
};

} // namespace dravelund::engine

// Generations count on from one world to the next, so they stay out: one seed must give one order in a hashed set.
template <>
struct std::hash<dravelund::engine::Entity> {
    std::size_t operator()(dravelund::engine::Entity entity) const noexcept {
        return static_cast<std::size_t>(entity.Index());
    }
};

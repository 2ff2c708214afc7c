#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <source_location>
#include <span>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

class FilterRows;
struct FilterTerm;
class SystemList;

// Owns entities and their components. When it is destroyed its entities are dead and its filters empty.
// Main thread only.
class EcsWorld : public Owner {
public:
    EcsWorld();
    EcsWorld(const EcsWorld&) = delete;
    EcsWorld& operator=(const EcsWorld&) = delete;
    ~EcsWorld() override;

    // Alive although empty, until it is destroyed or loses its last component. Throws once the world is destroyed.
    Entity NewEntity();
    int EntityCount() const;
    // The handle with that slot and generation, as `Index` and `Generation` gave them: dead once the slot moved on.
    Entity EntityOf(int index, int generation) const {
        return {_number << Entity::IndexBits | (static_cast<std::uint32_t>(index) & Entity::IndexMask),
                static_cast<std::uint32_t>(generation)};
    }

    // Ends the world before the object itself goes. A second call does nothing.
    void Destroy();
    bool IsAlive() const { return _number != 0; }

private:
    friend class Entity;
    friend class FilterBase;
    friend class FilterRows;
    friend class SystemList;
    friend int LiveEntityCount();

    static constexpr unsigned MaxComponentTypes = 1024;
    static constexpr unsigned WordBits = 64;
    static constexpr unsigned CacheLineWords = 8;
    static constexpr unsigned MaxMaskWords = MaxComponentTypes / WordBits;

    using Slot = Entity::Slot;
    // What a change of a component reads of its type lies on one cache line.
    struct alignas(64) TypeState {
        // The one filter that watches the type, when it requires the type and no other filter watches it: the
        // common case, which a change serves without a loop.
        FilterRows* SoleRequirer = nullptr;
        std::unique_ptr<ComponentPool> Pool; // none for a tag
        bool IsIntroduced = false;           // it has a pool unless a tag, and may be asked about in a mask
        std::uint32_t RequiringCount = 0;
        // Of those that require it, those whose first required component this is. A filter holds only entities that
        // have all it requires, so a destroyed entity need leave only these.
        std::uint32_t FirstRequiringCount = 0;
        // Those that require it, the first-requiring first, then those that exclude it: one list, read at once.
        std::vector<FilterRows*> Watchers;

        std::span<FilterRows* const> FirstRequiredBy() const { return {Watchers.data(), FirstRequiringCount}; }
        std::span<FilterRows* const> RequiredBy() const { return {Watchers.data(), RequiringCount}; }
        std::span<FilterRows* const> ExcludedBy() const { return std::span(Watchers).subspan(RequiringCount); }
    };

    // Where a type's bit lies in an entity's mask: the word, and the bit in it.
    struct MaskBit {
        unsigned Word;
        std::uint64_t Bit;
    };

    // Starts the masks on a cache line, so that none shorter than one spans two.
    template <class T>
    struct CacheLineAllocator {
        using value_type = T;
        static constexpr std::align_val_t Alignment{CacheLineWords * sizeof(std::uint64_t)};

        CacheLineAllocator() = default;
        template <class U>
        CacheLineAllocator(CacheLineAllocator<U> /*other*/) {}

        T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), Alignment)); }
        void deallocate(T* items, std::size_t count) { ::operator delete(items, count * sizeof(T), Alignment); }
        friend bool operator==(CacheLineAllocator, CacheLineAllocator) = default;
    };
    using Masks = std::vector<std::uint64_t, CacheLineAllocator<std::uint64_t>>;

    // What a change of a component reads of its world, kept by the world's number and written anew whenever those
    // lists move, so that a handle leads straight to its slot, its mask and its type's state, not through the world.
    struct alignas(64) LiveWorld {
        EcsWorld* World = nullptr;
        Slot* Slots = nullptr;
        std::size_t SlotCount = 0; // 0 for a number without a world, so that no handle finds one there
        std::uint64_t* Masks = nullptr;
        TypeState* Types = nullptr;
        unsigned MaskShift = 0;

        std::uint64_t* MaskOf(int index) const { return Masks + (static_cast<std::size_t>(index) << MaskShift); }
        // A type that the world has not met may lie beyond the masks; one that it has met lies within.
        bool Has(int index, const ComponentType& type) const {
            return Types[type.Id].IsIntroduced && (MaskOf(index)[type.MaskWord] & type.MaskBit) != 0;
        }
    };
    static constexpr int MaxWorlds = Entity::MaxWorlds;
    // Number 0, that of the null handle, stays empty.
    static std::array<LiveWorld, MaxWorlds> _liveWorlds;

    // Null when the entity is dead.
    static const LiveWorld* LiveWorldOf(Entity entity);
    static EcsWorld* Of(Entity entity);
    static const LiveWorld& WorldToTouch(Entity entity, const ComponentType& type, std::source_location where);
    void Publish();

    // An entity's mask, a bit for each component type by its id, lies in one piece, a power of two words long, just
    // long enough for the types that the world has met: one cache line while their ids stay below 512. So a look at it
    // or a change to it, and a filter's test, touch one line, whichever types they ask about.
    std::uint64_t* MaskOf(int index) { return _masks.data() + (static_cast<std::size_t>(index) << _maskShift); }
    const std::uint64_t* MaskOf(int index) const {
        return _masks.data() + (static_cast<std::size_t>(index) << _maskShift);
    }
    std::size_t MaskWords() const { return std::size_t{1} << _maskShift; }

    static MaskBit BitOf(const ComponentType& type) { return {type.MaskWord, type.MaskBit}; }
    Entity EntityAt(int index) const {
        return {_number << Entity::IndexBits | static_cast<std::uint32_t>(index), _slots[index].Generation};
    }

    // The paths of a change to a component call nothing but at their ends, and the rare or longer work is done out of
    // line, so that the common case saves few registers or none.
    template <bool IsStored>
    static void* GetOrAdd(const LiveWorld& live, Entity entity, ComponentType& type);
    template <bool IsStored>
    [[gnu::noinline]] static void* GetOrAddUnmet(EcsWorld& world, Entity entity, ComponentType& type);
    [[gnu::noinline]] static void* AddComponent(const LiveWorld& live, Entity entity, const ComponentType& type);
    static void Mark(const LiveWorld& live, Entity entity, const ComponentType& type);
    static void Del(const LiveWorld& live, Entity entity, const ComponentType& type);
    [[gnu::noinline]] static void OfferToWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state);
    [[gnu::noinline]] static void DropFromWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state);
    void DestroyEntity(int index, int count);
    void Introduce(ComponentType& type);
    void LengthenMasks();
    std::shared_ptr<FilterRows> RowsFor(std::span<const FilterTerm> terms);
    static void Watch(FilterRows& rows, TypeState& state, bool isRequired, bool isFirst);

    std::uint32_t _number = 0;
    SystemList* _systems = nullptr; // the list that runs it, while there is one
    // Apart from the masks, since many a walk asks only whether a handle is alive.
    std::vector<Slot> _slots;
    Masks _masks;            // by entity
    unsigned _maskShift = 0; // an entity's mask has 2 to this power words
    std::vector<int> _freeIndices;
    std::unique_ptr<TypeState[]> _types; // by component id, for every id
    std::unordered_map<const FilterTerm*, std::shared_ptr<FilterRows>> _filters;
};

} // namespace dravelund::engine

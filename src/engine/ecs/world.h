#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

class FilterRows;
struct FilterTerm;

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

    struct Slot {
        std::uint32_t Generation = 0; // 0 while the slot is free
        int ComponentCount = 0;
    };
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

    // What a handle's look-up reads of a world, kept by its number, so that it goes straight to the slots.
    struct alignas(32) LiveWorld {
        EcsWorld* World = nullptr;
        const Slot* Slots = nullptr;
        std::size_t SlotCount = 0; // 0 for a number without a world, so that no handle finds one there
    };
    static constexpr int MaxWorlds = 256;
    // Number 0, that of the null handle, stays empty.
    static std::array<LiveWorld, MaxWorlds> _liveWorlds;

    static EcsWorld* Of(Entity entity);

    // An entity's mask, a bit for each component type by its id, lies in one piece, a power of two words long, just
    // long enough for the types that the world has met: one cache line while their ids stay below 512. So a look at it
    // or a change to it, and a filter's test, touch one line, whichever types they ask about.
    std::uint64_t* MaskOf(int index) { return _masks.data() + (static_cast<std::size_t>(index) << _maskShift); }
    const std::uint64_t* MaskOf(int index) const {
        return _masks.data() + (static_cast<std::size_t>(index) << _maskShift);
    }
    std::size_t MaskWords() const { return std::size_t{1} << _maskShift; }

    static MaskBit BitOf(const ComponentType& type) { return {type.MaskWord, type.MaskBit}; }
    // A type that the world has not met may lie beyond the masks; one that it has met lies within.
    bool Has(int index, const ComponentType& type) const {
        const MaskBit bit = BitOf(type);
        return _types[type.Id].IsIntroduced && (MaskOf(index)[bit.Word] & bit.Bit) != 0;
    }
    Entity EntityAt(int index) const {
        return {_number << Entity::IndexBits | static_cast<std::uint32_t>(index), _slots[index].Generation};
    }
    void* ComponentAt(int index, const ComponentType& type) const {
        return type.Size > 0 ? _types[type.Id].Pool->At(index) : nullptr;
    }

    // The paths of a change to a component call nothing but at their ends, and the rare or longer work is done out of
    // line, so that the common case runs in scratch registers alone.
    template <bool IsStored>
    void* GetOrAdd(Entity entity, ComponentType& type);
    template <bool IsStored>
    [[gnu::noinline]] void* GetOrAddUnmet(Entity entity, ComponentType& type);
    [[gnu::noinline]] void* AddComponent(Entity entity, const ComponentType& type);
    void Mark(Entity entity, const ComponentType& type);
    void Del(Entity entity, const ComponentType& type);
    [[gnu::noinline]] static void OfferToWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state);
    [[gnu::noinline]] void DropFromWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state);
    void DestroyEntity(int index, int count);
    void Introduce(ComponentType& type);
    void LengthenMasks();
    std::shared_ptr<FilterRows> RowsFor(std::span<const FilterTerm> terms);
    static void Watch(FilterRows& rows, TypeState& state, bool isRequired, bool isFirst);

    std::uint32_t _number = 0;
    // Apart from the masks, since many a walk asks only whether a handle is alive.
    std::vector<Slot> _slots;
    Masks _masks;            // by entity
    unsigned _maskShift = 0; // an entity's mask has 2 to this power words
    std::vector<int> _freeIndices;
    std::unique_ptr<TypeState[]> _types; // by component id, for every id
    std::unordered_map<const FilterTerm*, std::shared_ptr<FilterRows>> _filters;
};

} // namespace dravelund::engine

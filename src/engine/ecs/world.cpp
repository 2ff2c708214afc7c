/*
 * Holds the entities of a world and tells its filters of each change. An entity is an index into
 * the slots, which hold its generation and component count, and into the masks, which have a bit
 * per component type. Operations on a handle go through a static table of live worlds, where a
 * wrong generation means a dead entity. A change then updates the mask, the type's pool and the
 * filters that watch the type, in an order that keeps rows from pointing at missing components.
 */
#include "engine/ecs/world.h"

#include "engine/base/error.h"
#include "engine/base/live_counts.h"
#include "engine/base/names.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/filter_rows.h"

#include <algorithm>
#include <bit>

// The operations of `Entity` are defined here too, so that a look-up is one call.
namespace dravelund::engine {
namespace {

// Shared by all worlds, so that a handle into a destroyed world matches nothing in the one that gets its number.
std::uint32_t NextGeneration() {
    static std::uint32_t last = 0;
    // No entity gets generation 0: after 4294967295 comes 1.
    if (++last == 0) ++last;
    return last;
}

[[noreturn, gnu::noinline]] void ThrowDead(Entity entity, const ComponentType* type, std::source_location where) {
    std::string message = entity.IsNull() ? "The entity is null" : "The entity is dead";
    if (type) message += ": it has no " + TypeName(*type->Info);
    throw Error({message, where});
}

} // namespace

// Both tables are indexed by world number and hold raw pointers into the world's own arrays, so
// `Publish` must follow whenever one of those moves.
std::array<EcsWorld::LiveWorld, EcsWorld::MaxWorlds> EcsWorld::_liveWorlds;
std::array<Entity::WorldSlots, Entity::MaxWorlds> Entity::_worldSlots;

EcsWorld::EcsWorld() : _types(std::make_unique<TypeState[]>(MaxComponentTypes)) {
    // Number 0 is never given out, since a destroyed world takes it, so at most MaxWorlds - 1
    // worlds live at once.
    const auto place = std::ranges::find(_liveWorlds.begin() + 1, _liveWorlds.end(), nullptr, &LiveWorld::World);
    if (place == _liveWorlds.end()) throw Error("Too many entity worlds");
    _number = static_cast<std::uint32_t>(place - _liveWorlds.begin());
    Publish();
}

EcsWorld::~EcsWorld() {
    Destroy();
}

void EcsWorld::Destroy() {
    if (!IsAlive()) return;
    // The tables are cleared first, so that handles are dead before filters and pools are
    // released.
    Entity::_worldSlots[_number] = {};
    _liveWorlds[std::exchange(_number, 0)] = {};
    // Rows are shared and can outlive the world, so they are emptied and cut off from it.
    for (auto& [terms, rows] : _filters)
        rows->Detach();
    _filters.clear();
    _slots.clear();
    _masks.clear();
    _maskShift = 0;
    _freeIndices.clear();
    _types.reset();
    End();
}

void EcsWorld::Publish() {
    Entity::_worldSlots[_number] = {.Of = _slots.data(), .Count = _slots.size()};
    _liveWorlds[_number] = {.World = this,
                            .Slots = _slots.data(),
                            .SlotCount = _slots.size(),
                            .Masks = _masks.data(),
                            .Types = _types.get(),
                            .MaskShift = _maskShift};
}

Entity EcsWorld::NewEntity() {
    if (!IsAlive()) throw Error("The entity world is destroyed");
    // A new index goes through the free list like a returned one, and the last to come is the
    // first to go: of 3 and 7, 7 is taken. Only a new index can move the arrays, so only then are
    // they published.
    if (_freeIndices.empty()) {
        if (_slots.size() > Entity::IndexMask) throw Error("Too many entities");
        _freeIndices.push_back(static_cast<int>(_slots.size()));
        _slots.emplace_back();
        _masks.resize(_masks.size() + MaskWords());
        Publish();
    }
    const int index = _freeIndices.back();
    _freeIndices.pop_back();
    _slots[index].Generation = NextGeneration();
    return EntityAt(index);
}

int EcsWorld::EntityCount() const {
    return static_cast<int>(_slots.size() - _freeIndices.size());
}

int LiveEntityCount() {
    int count = 0;
    for (const EcsWorld::LiveWorld& live : EcsWorld::_liveWorlds)
        count += live.World ? live.World->EntityCount() : 0;
    return count;
}

const EcsWorld::LiveWorld* EcsWorld::LiveWorldOf(Entity entity) {
    // The test of `IsDead`, made on the line that a change to a component reads next.
    const LiveWorld& live = _liveWorlds[entity._place >> Entity::IndexBits];
    const std::size_t index = entity._place & Entity::IndexMask;
    // A handle from a destroyed world may carry an index past the slots of the world that has its
    // number now, so the range is tested before the slot is read.
    if (index >= live.SlotCount || live.Slots[index].Generation != entity._generation) return nullptr;
    return &live;
}

EcsWorld* EcsWorld::Of(Entity entity) {
    const LiveWorld* live = LiveWorldOf(entity);
    return live ? live->World : nullptr;
}

const EcsWorld::LiveWorld& EcsWorld::WorldToTouch(Entity entity, const ComponentType& type,
                                                  std::source_location where) {
    const LiveWorld* live = LiveWorldOf(entity);
    if (!live) ThrowDead(entity, &type, where);
    return *live;
}

// The component's bit is tested and set in one go, and the entity's handle is passed on as it came. Whether the type
// is a tag is known where it is named, so a tag's path asks no pool.
template <bool IsStored>
[[gnu::always_inline]] inline void* EcsWorld::GetOrAdd(const LiveWorld& live, Entity entity, ComponentType& type) {
    // A type that no world has met has id 0, whose state is never introduced, so it takes the slow
    // way before its mask bit is used.
    const TypeState& state = live.Types[type.Id];
    if (!state.IsIntroduced) [[unlikely]]
        return GetOrAddUnmet<IsStored>(*live.World, entity, type);
    const int index = entity.Index();
    if ((live.MaskOf(index)[type.MaskWord] & type.MaskBit) != 0) return IsStored ? state.Pool->At(index) : nullptr;
    if constexpr (IsStored) {
        return AddComponent(live, entity, type);
    } else {
        Mark(live, entity, type);
        return nullptr;
    }
}

template <bool IsStored>
void* EcsWorld::GetOrAddUnmet(EcsWorld& world, Entity entity, ComponentType& type) {
    // May move the masks, so the table's entry is used afresh below. The type is introduced by
    // then, so the second try can't come back here.
    world.Introduce(type);
    return GetOrAdd<IsStored>(_liveWorlds[world._number], entity, type);
}

void* EcsWorld::AddComponent(const LiveWorld& live, Entity entity, const ComponentType& type) {
    // The pool comes first, since a filter that now matches copies the component's address into
    // its new row.
    void* component = live.Types[type.Id].Pool->Add(entity.Index());
    Mark(live, entity, type);
    return component;
}

// Sets the type's bit, which the entity lacks, and tells the filters that watch the type.
[[gnu::always_inline]] inline void EcsWorld::Mark(const LiveWorld& live, Entity entity, const ComponentType& type) {
    const int index = entity.Index();
    std::uint64_t* mask = live.MaskOf(index);
    mask[type.MaskWord] |= type.MaskBit;
    ++live.Slots[index].ComponentCount;
    const TypeState& state = live.Types[type.Id];
    // `OfferUnwalked` appends at once and may reallocate arrays that a walk points into. A walked
    // list therefore goes the longer way, through `Offer`, which postpones.
    if (FilterRows* rows = state.SoleRequirer; rows && !rows->IsWalked())
        rows->OfferUnwalked(entity, mask);
    else if (!state.Watchers.empty())
        OfferToWatchers(entity, mask, state);
}

void EcsWorld::OfferToWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state) {
    for (FilterRows* rows : state.RequiredBy())
        rows->PrepareOffer(entity.Index(), mask);
    for (FilterRows* rows : state.ExcludedBy())
        rows->PrepareDrop(entity.Index());
    for (FilterRows* rows : state.RequiredBy())
        rows->Offer(entity, mask);
    for (FilterRows* rows : state.ExcludedBy())
        rows->Exclude(entity.Index());
}

[[gnu::always_inline]] inline void EcsWorld::Del(const LiveWorld& live, Entity entity, const ComponentType& type) {
    const int index = entity.Index();
    if (!live.Has(index, type)) return;
    // The slot's count is 0 by now but the mask bit is still set, so `DestroyEntity` is told to
    // look for 1 component and finds this one.
    if (--live.Slots[index].ComponentCount == 0) return live.World->DestroyEntity(index, 1);

    std::uint64_t* mask = live.MaskOf(index);
    mask[type.MaskWord] &= ~type.MaskBit;
    const TypeState& state = live.Types[type.Id];
    if (FilterRows* rows = state.SoleRequirer; rows && !rows->IsWalked())
        rows->DropUnwalked(index);
    else if (!state.Watchers.empty())
        return DropFromWatchers(entity, mask, state);
    // Comes after the filters are told, so that none which requires the type still has a row for
    // the component when it is released.
    if (state.Pool) state.Pool->Remove(index);
}

// Then releases the component, as `Del` does.
void EcsWorld::DropFromWatchers(Entity entity, const std::uint64_t* mask, const TypeState& state) {
    for (FilterRows* rows : state.RequiredBy())
        rows->PrepareDrop(entity.Index());
    if (state.Pool) state.Pool->Prepare(entity.Index());
    for (FilterRows* rows : state.RequiredBy())
        rows->Drop(entity.Index());
    for (FilterRows* rows : state.ExcludedBy())
        rows->Offer(entity, mask);
    if (state.Pool) state.Pool->Remove(entity.Index());
}

// The entity has this many components, whatever its slot says. Releasing a component may run any destructor, so that
// comes last, and the slot is not reused before.
void EcsWorld::DestroyEntity(int index, int count) {
    _slots[index] = {};
    // The filters are found by this copy. The stored mask is cleared at once, so that the index is
    // empty when reused and fails the review after a walk.
    std::uint64_t mask[MaxMaskWords];
    std::copy_n(MaskOf(index), MaskWords(), mask);
    std::fill_n(MaskOf(index), MaskWords(), 0);
    std::uint16_t ids[MaxComponentTypes];
    // Each round takes the lowest set bit: 0b101000 in word 0 gives ids 3 and 5, and bit 2 of word
    // 1 gives 66. A count of 0 reads no word.
    for (int found = 0, word = 0; found < count; ++word)
        for (std::uint64_t bits = mask[word]; bits != 0; bits &= bits - 1)
            ids[found++] = static_cast<std::uint16_t>(word * WordBits + std::countr_zero(bits));

    // Each filter and each pool keeps its own list by entity, so the entity lies on a line of its own in each: all of
    // them are asked for before any is read.
    for (std::uint16_t id : std::span(ids, count)) {
        const TypeState& state = _types[id];
        if (state.Pool) state.Pool->Prepare(index);
        // An entity that gained an excluded component during a walk is still listed, and its row
        // must go too, so only the required bits are tested. A filter is first-required under one
        // type only, so it comes up once.
        for (FilterRows* rows : state.FirstRequiredBy())
            if (rows->Requires(mask)) rows->PrepareDrop(index);
    }
    for (std::uint16_t id : std::span(ids, count))
        for (FilterRows* rows : _types[id].FirstRequiredBy())
            if (rows->Requires(mask)) rows->Drop(index);
    for (std::uint16_t id : std::span(ids, count))
        if (_types[id].Pool) _types[id].Pool->Remove(index);
    _freeIndices.push_back(index);
}

void EcsWorld::Introduce(ComponentType& type) {
    // Ids are shared by all worlds and start at 1, while the state of a type is each world's own.
    static unsigned lastId = 0;
    if (type.Id == 0) {
        if (lastId + 1 == MaxComponentTypes) throw Error("Too many component types");
        type.Id = ++lastId;
        type.MaskWord = type.Id / WordBits;
        type.MaskBit = std::uint64_t{1} << type.Id % WordBits;
    }
    TypeState& state = _types[type.Id];
    if (type.Size > 0 && !state.Pool) state.Pool = std::make_unique<ComponentPool>(type);
    state.IsIntroduced = true;
    // One doubling may not do: a world with one-word masks that meets id 300, in word 4, goes to
    // 2, 4 and then 8 words.
    while (BitOf(type).Word >= MaskWords())
        LengthenMasks();
}

// Seldom: when the world meets the first type of an id from 64, 128, 256 or 512 on.
void EcsWorld::LengthenMasks() {
    const std::size_t words = MaskWords();
    Masks masks(_masks.size() * 2);
    for (std::size_t slot = 0; slot < _slots.size(); ++slot)
        std::copy_n(_masks.begin() + slot * words, words, masks.begin() + slot * 2 * words);
    _masks = std::move(masks);
    ++_maskShift;
    Publish();
}

std::shared_ptr<FilterRows> EcsWorld::RowsFor(std::span<const FilterTerm> terms) {
    if (!IsAlive()) throw Error("The entity world is destroyed");
    // The key is the address of the terms, not their content: the same array gives the same rows,
    // and it must outlive them, as they keep a span of it.
    std::shared_ptr<FilterRows>& rows = _filters[terms.data()];
    if (rows) return rows;

    // Must come before the rows are made, as their constructor reads each type's bit and pool.
    for (const FilterTerm& term : terms)
        Introduce(*term.Type);
    rows = std::make_shared<FilterRows>(*this, terms);
    const FilterTerm* first = &*std::ranges::find(terms, false, &FilterTerm::IsExcluded);
    for (const FilterTerm& term : terms)
        Watch(*rows, _types[term.Type->Id], !term.IsExcluded, &term == first);
    // Lists the entities that are there already. Free slots have empty masks, which can't match a
    // filter that requires something.
    for (int index = 0; index < std::ssize(_slots); ++index)
        rows->Offer(EntityAt(index), MaskOf(index));
    return rows;
}

// A term may repeat: the filter is listed once in each part of the list.
void EcsWorld::Watch(FilterRows& rows, TypeState& state, bool isRequired, bool isFirst) {
    const std::span<FilterRows* const> part = isRequired ? state.RequiredBy() : state.ExcludedBy();
    if (std::ranges::find(part, &rows) == part.end()) {
        // The list holds first requirers, then other requirers, then excluders. With counts of 1
        // and 3 in a list of 4, a first requirer goes in at 1, another requirer at 3 and an
        // excluder at 4, and what lies behind moves up.
        std::uint32_t place = static_cast<std::uint32_t>(state.Watchers.size());
        if (isRequired) place = isFirst ? state.FirstRequiringCount++ : state.RequiringCount++;
        if (isRequired && isFirst) ++state.RequiringCount;
        state.Watchers.insert(state.Watchers.begin() + place, &rows);
    }
    // Worked out again for each term, so a second watcher of any kind ends the short way in `Mark`
    // and `Del`.
    state.SoleRequirer = state.Watchers.size() == 1 && state.RequiringCount == 1 ? &rows : nullptr;
}

EcsWorld& Entity::World(Where where) const {
    EcsWorld* world = EcsWorld::Of(*this);
    if (!world) ThrowDead(*this, nullptr, where);
    return *world;
}

void Entity::Destroy(Where where) const {
    EcsWorld& world = World(where);
    world.DestroyEntity(Index(), world._slots[Index()].ComponentCount);
}

void* Entity::GetOrAdd(Entity entity, ComponentType& type, Where where) {
    return EcsWorld::GetOrAdd<true>(EcsWorld::WorldToTouch(entity, type, where), entity, type);
}

void Entity::AddTag(Entity entity, ComponentType& type, Where where) {
    EcsWorld::GetOrAdd<false>(EcsWorld::WorldToTouch(entity, type, where), entity, type);
}

void* Entity::Find(Entity entity, const ComponentType& type, Where where) {
    const EcsWorld::LiveWorld& live = EcsWorld::WorldToTouch(entity, type, where);
    // A tag has no pool, so it gives null even when the entity has it; `Has` tells the two apart.
    return live.Has(entity.Index(), type) && type.Size > 0 ? live.Types[type.Id].Pool->At(entity.Index()) : nullptr;
}

bool Entity::Has(Entity entity, const ComponentType& type, Where where) {
    return EcsWorld::WorldToTouch(entity, type, where).Has(entity.Index(), type);
}

void Entity::Del(Entity entity, const ComponentType& type, Where where) {
    EcsWorld::Del(EcsWorld::WorldToTouch(entity, type, where), entity, type);
}

} // namespace dravelund::engine

#include "engine/ecs/world.h"

#include "engine/base/error.h"
#include "engine/base/names.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/filter_rows.h"

#include <algorithm>
#include <bit>

// The operations of `Entity` are defined here too, so that a look-up is one call.
namespace dravelund::engine {
namespace {

constexpr int MaxComponentTypes = 1024;
constexpr int MaxWorlds = 256;

// By number. Number 0, that of the null handle, stays empty.
EcsWorld* liveWorlds[MaxWorlds];

// Shared by all worlds, so that a handle into a destroyed world matches nothing in the one that gets its number.
std::uint32_t NextGeneration() {
    static std::uint32_t last = 0;
    if (++last == 0) ++last;
    return last;
}

int NextComponentId() {
    static int last = 0;
    if (last + 1 == MaxComponentTypes) throw Error("Too many component types");
    return ++last;
}

[[noreturn, gnu::noinline]] void ThrowDead(Entity entity, const ComponentType* type, std::source_location where) {
    std::string message = entity.IsNull() ? "The entity is null" : "The entity is dead";
    if (type) message += ": it has no " + TypeName(*type->Info);
    throw Error({message, where});
}

} // namespace

// The types that one entity has, a bit for each.
struct EcsWorld::Components {
    static constexpr unsigned WordBits = 64;

    bool Has(unsigned id) const { return Words[id / WordBits] >> id % WordBits & 1; }
    void Flip(unsigned id) { Words[id / WordBits] ^= std::uint64_t{1} << id % WordBits; }

    void ForEach(auto visit) const {
        for (int word = 0, left = Count; left > 0; ++word)
            for (std::uint64_t bits = Words[word]; bits != 0; bits &= bits - 1, --left)
                visit(word * WordBits + std::countr_zero(bits));
    }

    int Count = 0;
    std::uint64_t Words[MaxComponentTypes / WordBits] = {};
};

struct EcsWorld::TypeState {
    std::unique_ptr<ComponentPool> Pool; // none for a tag
    std::vector<FilterRows*> RequiredBy;
    std::vector<FilterRows*> ExcludedBy;
};

EcsWorld::EcsWorld() {
    EcsWorld** place = std::find(liveWorlds + 1, std::end(liveWorlds), nullptr);
    if (place == std::end(liveWorlds)) throw Error("Too many entity worlds");
    *place = this;
    _number = static_cast<std::uint32_t>(place - liveWorlds);
}

EcsWorld::~EcsWorld() {
    Destroy();
}

void EcsWorld::Destroy() {
    if (!IsAlive()) return;
    liveWorlds[std::exchange(_number, 0)] = nullptr;
    for (auto& [terms, rows] : _filters)
        rows->Detach();
    _filters.clear();
    _generations.clear();
    _components.clear();
    _freeIndices.clear();
    _types.clear();
    End();
}

Entity EcsWorld::NewEntity() {
    if (!IsAlive()) throw Error("The entity world is destroyed");
    if (_freeIndices.empty()) {
        if (_generations.size() > Entity::IndexMask) throw Error("Too many entities");
        _freeIndices.push_back(static_cast<int>(_generations.size()));
        _generations.emplace_back();
        _components.emplace_back();
    }
    const int index = _freeIndices.back();
    _freeIndices.pop_back();
    _generations[index] = NextGeneration();
    return EntityAt(index);
}

int EcsWorld::EntityCount() const {
    return static_cast<int>(_generations.size() - _freeIndices.size());
}

EcsWorld* EcsWorld::Of(Entity entity) {
    EcsWorld* world = liveWorlds[entity._place >> Entity::IndexBits];
    const std::size_t index = entity._place & Entity::IndexMask;
    if (!world || index >= world->_generations.size()) return nullptr;
    return world->_generations[index] == entity._generation ? world : nullptr;
}

Entity EcsWorld::EntityAt(int index) const {
    return {_number << Entity::IndexBits | static_cast<std::uint32_t>(index), _generations[index]};
}

bool EcsWorld::Has(int index, const ComponentType& type) const {
    return _components[index].Has(type.Id);
}

bool EcsWorld::Matches(int index, std::span<const FilterTerm> terms) const {
    const Components& components = _components[index];
    for (const FilterTerm& term : terms)
        if (components.Has(term.Type->Id) == term.IsExcluded) return false;
    return true;
}

void* EcsWorld::ComponentAt(int index, const ComponentType& type) const {
    return type.Size > 0 ? _types[type.Id].Pool->At(index) : nullptr;
}

void* EcsWorld::Add(int index, ComponentType& type) {
    TypeState& state = StateOf(type);
    if (type.Size > 0 && !state.Pool) state.Pool = std::make_unique<ComponentPool>(type);
    void* component = state.Pool ? state.Pool->Add(index) : nullptr;
    _components[index].Flip(type.Id);
    ++_components[index].Count;
    for (FilterRows* rows : state.RequiredBy)
        rows->Review(index);
    for (FilterRows* rows : state.ExcludedBy)
        rows->Review(index);
    return component;
}

void EcsWorld::Remove(int index, const ComponentType& type) {
    Components& components = _components[index];
    if (components.Count == 1) return DestroyEntity(index);

    components.Flip(type.Id);
    --components.Count;
    TypeState& state = _types[type.Id];
    for (FilterRows* rows : state.RequiredBy)
        rows->Drop(index);
    for (FilterRows* rows : state.ExcludedBy)
        rows->Review(index);
    if (state.Pool) state.Pool->Remove(index);
}

// Releasing a component may run any destructor, so that comes last, and the slot is not reused before.
void EcsWorld::DestroyEntity(int index) {
    const Components components = std::exchange(_components[index], {});
    _generations[index] = 0;
    components.ForEach([&](unsigned id) {
        for (FilterRows* rows : _types[id].RequiredBy)
            rows->Drop(index);
    });
    components.ForEach([&](unsigned id) {
        if (_types[id].Pool) _types[id].Pool->Remove(index);
    });
    _freeIndices.push_back(index);
}

EcsWorld::TypeState& EcsWorld::StateOf(ComponentType& type) {
    if (type.Id == 0) type.Id = NextComponentId();
    const auto id = static_cast<std::size_t>(type.Id);
    if (id >= _types.size()) _types.resize(id + 1);
    return _types[id];
}

std::shared_ptr<FilterRows> EcsWorld::RowsFor(std::span<const FilterTerm> terms) {
    if (!IsAlive()) throw Error("The entity world is destroyed");
    std::shared_ptr<FilterRows>& rows = _filters[terms.data()];
    if (rows) return rows;

    rows = std::make_shared<FilterRows>(*this, terms);
    for (const FilterTerm& term : terms) {
        TypeState& state = StateOf(*term.Type);
        (term.IsExcluded ? state.ExcludedBy : state.RequiredBy).push_back(rows.get());
    }
    for (int index = 0; index < std::ssize(_generations); ++index)
        rows->Review(index);
    return rows;
}

bool Entity::IsDead() const {
    return !EcsWorld::Of(*this);
}

EcsWorld& Entity::World(Where where) const {
    EcsWorld* world = EcsWorld::Of(*this);
    if (!world) ThrowDead(*this, nullptr, where);
    return *world;
}

void Entity::Destroy(Where where) const {
    World(where).DestroyEntity(Index());
}

EcsWorld& Entity::WorldToTouch(const ComponentType& type, Where where) const {
    EcsWorld* world = EcsWorld::Of(*this);
    if (!world) ThrowDead(*this, &type, where);
    return *world;
}

void* Entity::GetOrAdd(ComponentType& type, Where where) const {
    EcsWorld& world = WorldToTouch(type, where);
    return world.Has(Index(), type) ? world.ComponentAt(Index(), type) : world.Add(Index(), type);
}

void* Entity::Find(const ComponentType& type, Where where) const {
    const EcsWorld& world = WorldToTouch(type, where);
    return world.Has(Index(), type) ? world.ComponentAt(Index(), type) : nullptr;
}

bool Entity::Has(const ComponentType& type, Where where) const {
    return WorldToTouch(type, where).Has(Index(), type);
}

void Entity::Del(const ComponentType& type, Where where) const {
    EcsWorld& world = WorldToTouch(type, where);
    if (world.Has(Index(), type)) world.Remove(Index(), type);
}

} // namespace dravelund::engine

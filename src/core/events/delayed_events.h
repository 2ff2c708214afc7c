#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/entity.h"

#include <bit>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace dravelund {

// Entities of one world, each with a value, in the order they came. An entity is found by its slot, without hashing;
// that look-up is never cleared, so the entry it names is checked. Emptying keeps the storage for the next frame.
template <class Value = std::monostate>
class EntityMap {
public:
    struct Entry {
        Entity Key;
        [[no_unique_address]] Value Item{};
    };

    Value* Find(Entity key) {
        const auto index = static_cast<std::size_t>(key.Index());
        if (index >= _placeBySlot.size()) return nullptr;
        const std::size_t place = _placeBySlot[index];
        return place < _entries.size() && _entries[place].Key == key ? &_entries[place].Item : nullptr;
    }

    // The key's value, and whether it is new.
    std::pair<Value&, bool> Emplace(Entity key) {
        if (Value* found = Find(key)) return {*found, false};
        const auto index = static_cast<std::size_t>(key.Index());
        if (index >= _placeBySlot.size()) _placeBySlot.resize(std::bit_ceil(index + 1));
        _placeBySlot[index] = static_cast<unsigned>(_entries.size());
        _entries.push_back({key});
        return {_entries.back().Item, true};
    }

    // The last entry takes the place of the erased one.
    void Erase(Entity key) {
        if (!Find(key)) return;
        Entry& erased = _entries[_placeBySlot[static_cast<std::size_t>(key.Index())]];
        if (&erased != &_entries.back()) {
            erased = std::move(_entries.back());
            _placeBySlot[static_cast<std::size_t>(erased.Key.Index())] =
                static_cast<unsigned>(&erased - _entries.data());
        }
        _entries.pop_back();
    }

    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    std::span<Entry> Entries() { return _entries; }

private:
    std::vector<Entry> _entries;
    std::vector<unsigned> _placeBySlot;
};

// The event types that the program may delay. Each type's state is made on first use; those of all the types are
// made at once with the first world, so that a rare event met late in a long session adds nothing that stays.
class DelayedTypes {
public:
    static void Know(void (*make)());
    static void MakeAll();

    // Hands the type's delivery and disposal to every world's `GlobalsInvoker`.
    static void Subscribe(const Owner& state, void (*flush)(EcsWorld&), void (*dispose)());
};

} // namespace dravelund

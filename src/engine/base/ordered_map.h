#pragma once

#include "engine/base/error.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dravelund::engine {

// A small map that keeps its entries in the order they were added: for whatever is authored, saved or offered.
// Look-ups are linear, and adding or removing moves the values.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    const V* Find(const K& key) const {
        const auto found = std::ranges::find_if(_entries, [&](const value_type& entry) { return entry.first == key; });
        return found == _entries.end() ? nullptr : &found->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Throws when the key is absent.
    const V& At(const K& key, std::source_location where = std::source_location::current()) const {
        if (const V* value = Find(key)) return *value;
        throw Error({"The key {0} is not in the map", where}, Spell(key));
    }
    V& At(const K& key, std::source_location where = std::source_location::current()) {
        return const_cast<V&>(std::as_const(*this).At(key, where));
    }

    // Adds a default value when the key is absent.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : _entries.emplace_back(key, V()).second;
    }

    // Throws when the key is present.
    V& Add(K key, V value) {
        if (Contains(key)) throw Error("The key {0} is already in the map", Spell(key));
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    bool Remove(const K& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    static std::string Spell(const K& key) {
        if constexpr ((std::is_scalar_v<K> && !std::is_pointer_v<K>) || std::same_as<K, std::string> ||
                      requires { key.ToString(); })
            return ToText(key);
        else
            return "of type " + TypeName<K>();
    }

    std::vector<value_type> _entries;
};

} // namespace dravelund::engine

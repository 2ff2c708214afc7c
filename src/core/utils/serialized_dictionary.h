#pragma once

#include "engine/base/ordered_map.h"

namespace dravelund {

// The map that assets hold. In content it is a plain YAML map, kept in the order that it was written in; the loader
// refuses a key written twice.
template <class K, class V>
class SerializedDictionaryBase : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;
};

template <class K, class V>
class SerializedDictionary : public SerializedDictionaryBase<K, V> {
public:
    using SerializedDictionaryBase<K, V>::SerializedDictionaryBase;
    using OrderedMap<K, V>::Add;

    // Throws at the first key that is already here. The entries before it stay added.
    void Add(const OrderedMap<K, V>& dictionary) {
        for (const auto& [key, value] : dictionary)
            Add(key, value);
    }
};

} // namespace dravelund

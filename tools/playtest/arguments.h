#pragma once

#include "engine/base/strings.h"
#include "engine/content/fields.h"

namespace dravelund::playtest {

template <class T>
T As(const Node& node) {
    T value{};
    ReadValue(value, node);
    return value;
}

inline const Node& Required(const Node& step, std::string_view key) {
    const Node* value = step.Find(key);
    if (!value) step.Fail("give `{0}`", key);
    return *value;
}

template <class T>
T ValueOr(const Node& step, std::string_view key, T fallback) {
    const Node* value = step.Find(key);
    return value ? As<T>(*value) : fallback;
}

// So that a misspelt option cannot pass for an absent one.
inline void AllowOnly(const Node& step, std::initializer_list<std::string_view> keys) {
    if (!step.IsMap()) return;
    for (const Node& item : step.Items)
        if (!std::ranges::count(keys, item.Key)) item.Fail("there is no such option");
}

// A member of a record by its dotted path, `Wallet.Gold`, in which a number picks an item of a list.
inline const Node* Follow(const Node& record, std::string_view path) {
    const Node* node = &record;
    for (const std::string_view step : Split(path, '.')) {
        const std::optional<std::size_t> index = ParseNumber<std::size_t>(step);
        node = node->IsList() && index && *index < node->Items.size() ? &node->Items[*index] : node->Find(step);
        if (!node) break;
    }
    return node;
}

} // namespace dravelund::playtest

/*
 * Changes the listener list by copy on write. Raise holds its own reference to the list it walks,
 * so a subscribe or unsubscribe during a raise finds use_count above 1 in Editable and edits a
 * fresh copy, leaving the walked list as it was.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace dravelund::engine::detail {

void Listeners::Unsubscribe(const Owner* owner) {
    const Lifetime life = owner->GetLifetime();
    if (_list) std::erase_if(Editable(), [&](const Listener& listener) { return listener.Life == life; });
}

void Listeners::Unsubscribe(Subscription subscription) {
    if (_list) std::erase_if(Editable(), [&](const Listener& listener) { return listener.Id == subscription; });
}

bool Listeners::HasListeners() const {
    return _list && std::ranges::any_of(*_list, [](const Listener& listener) { return bool(listener.Life); });
}

Subscription Listeners::Add(const Owner& owner, std::shared_ptr<const void> function) {
    // Shared by all events and raised before use, so the first id is 1, apart from None.
    static unsigned lastId = 0;
    std::vector<Listener>& list = Editable();
    // Listeners of ended owners would otherwise pile up as new ones subscribe.
    std::erase_if(list, [](const Listener& listener) { return !listener.Life; });
    return list.emplace_back(owner.GetLifetime(), Subscription(++lastId), std::move(function)).Id;
}

std::vector<Listeners::Listener>& Listeners::Editable() {
    if (!_list)
        _list = std::make_shared<std::vector<Listener>>();
    else if (_list.use_count() > 1)
        _list = std::make_shared<std::vector<Listener>>(*_list);
    return *_list;
}

} // namespace dravelund::engine::detail

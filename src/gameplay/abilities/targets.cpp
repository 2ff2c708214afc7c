/*
 * Checks access to the shared target list and readies it for refilling.
 */
#include "gameplay/abilities/targets.h"

#include "engine/base/error.h"

namespace dravelund {

EntityProximityItem Targets::operator[](int index) const {
    if (index < 0 || index >= Count()) throw Error("There is no target {0} in a list of {1}", index, Count());
    return begin()[index];
}

std::vector<EntityProximityItem>& Targets::StartAfresh() {
    // The count is 0 when there is no list yet and above 1 when copies share it. Both get a new
    // vector, so clear() cannot empty a list that a running burst still holds.
    if (_items.use_count() != 1) _items = std::make_shared<std::vector<EntityProximityItem>>();
    _items->clear();
    return *_items;
}

} // namespace dravelund

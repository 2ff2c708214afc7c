#include "core/ecs/physics/entity_set.h"

#include <algorithm>

namespace dravelund {

bool EntitySet::Contains(Entity entity) const {
    return std::binary_search(begin(), end(), entity);
}

void EntitySet::Add(Entity entity) {
    const auto place = std::lower_bound(_entities.begin(), _entities.end(), entity);
    if (place == _entities.end() || *place != entity) _entities.insert(place, entity);
}

void EntitySet::AddAll(std::span<const Entity> entities) {
    if (entities.empty()) return;
    _entities.insert(_entities.end(), entities.begin(), entities.end());
    std::sort(_entities.begin(), _entities.end());
    _entities.erase(std::unique(_entities.begin(), _entities.end()), _entities.end());
}

} // namespace dravelund

#pragma once

#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/ecs/entity.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace dravelund {

// A possible target, as it stood when the list was made. It may have died since. The nearer one is the lesser.
struct EntityProximityItem {
    // Negative when this one is nearer, positive when the other is, 0 at the same distance.
    int CompareTo(const EntityProximityItem& other) const {
        return (SqrDistanceToTarget > other.SqrDistanceToTarget) - (SqrDistanceToTarget < other.SqrDistanceToTarget);
    }
    bool operator<(const EntityProximityItem& other) const { return CompareTo(other) < 0; }

    engine::Entity Entity;
    Vec2 EntityPosition;
    float SqrDistanceToTarget = 0;
};

// The list that an ability fires at, which may be empty. Copies share one list, so a burst keeps it cheaply, and
// whoever reorders it does so for all who fired in that frame.
class Targets {
public:
    Targets() = default;
    Targets(std::initializer_list<EntityProximityItem> items)
        : _items(std::make_shared<std::vector<EntityProximityItem>>(items)) {}

    bool IsEmpty() const { return Items().empty(); }
    int Count() const { return static_cast<int>(Items().size()); }
    // Both throw when there is no such entry. The first is the nearest, until somebody reorders the list.
    EntityProximityItem operator[](int index) const;
    EntityProximityItem Nearest() const { return (*this)[0]; }

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    // An empty list to fill. Those who hold the earlier one keep it, and its memory is used again if nobody does.
    std::vector<EntityProximityItem>& StartAfresh();

private:
    std::span<EntityProximityItem> Items() const { return _items ? *_items : std::span<EntityProximityItem>(); }

    std::shared_ptr<std::vector<EntityProximityItem>> _items;
};

} // namespace dravelund

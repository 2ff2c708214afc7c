#pragma once

#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace dravelund {

// For each class of event, the classes of the senders that get it.
using RoutingTable = std::unordered_map<std::type_index, std::unordered_set<std::type_index>>;

RoutingTable BuildRoutingTable();

} // namespace dravelund

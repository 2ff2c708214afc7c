#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace dravelund {

// For each class of event, the classes of the senders that get it.
using RoutingTable = std::unordered_map<std::type_index, std::unordered_set<std::type_index>>;

RoutingTable BuildRoutingTable();
// The same table by the classes' names, as an authored filter spells them.
std::map<std::string, std::set<std::string>> RoutingTableByName();

} // namespace dravelund

#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace dravelund {

// For one class of event, whether each class of sender gets it.
using RoutingRow = std::unordered_map<std::type_index, bool>;
// For each class of event, its row. Every row names all five senders.
using RoutingTable = std::unordered_map<std::type_index, RoutingRow>;

RoutingTable BuildRoutingTable();
// Only a sender that the row turns away misses the event: one it does not name gets it.
bool Reaches(const RoutingRow& row, std::type_index sender);
// The same table by the classes' names, as an authored filter spells them.
std::map<std::string, std::set<std::string>> RoutingTableByName();

} // namespace dravelund

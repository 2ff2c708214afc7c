#pragma once

#include "cook/errors.h"

#include <algorithm>
#include <string>
#include <vector>

// Strict reading of YAML nodes. These are templates so that this header need not include the parser.
namespace dravelund::cook {

template <class Node>
[[noreturn]] void FailAt(const Node& node, const std::string& message) {
    Fail("line {}: {}", node.Mark().line + 1, message);
}

template <class Node>
double NumberIn(const Node& node, double lowest, double highest) {
    const double value = node.template as<double>(highest + 1);
    if (!(value >= lowest && value <= highest))
        FailAt(node, fmt::format("expected a number from {} to {}, not '{}'", lowest, highest, node.Scalar()));
    return value;
}

// One number, or a list of at least one.
template <class Node>
std::vector<double> NumbersIn(const Node& node, double lowest, double highest) {
    if (!node.IsSequence() || node.size() == 0) return {NumberIn(node, lowest, highest)};
    std::vector<double> values;
    for (const Node& item : node)
        values.push_back(NumberIn(item, lowest, highest));
    return values;
}

// Calls visit(key, value) for each entry of a map, in the written order. An empty node is an empty map.
template <class Node>
void ForEachEntry(const Node& map, auto visit) {
    if (!map.IsMap() && !map.IsNull()) FailAt(map, "expected names with values");
    std::vector<std::string> seen;
    for (const auto& entry : map) {
        const std::string& key = entry.first.Scalar();
        if (std::ranges::count(seen, key)) FailAt(entry.first, fmt::format("'{}' is given twice", key));
        seen.push_back(key);
        visit(key, entry.second);
    }
}

} // namespace dravelund::cook

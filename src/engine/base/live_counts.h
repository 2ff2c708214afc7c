#pragma once

#include <cstddef>

namespace dravelund::engine {

// What a leak shows in: how many owners (scene objects, components, services, subscribers) exist now in all threads,
// and how many entities the entity worlds that are alive hold.
std::size_t LiveOwnerCount();
int LiveEntityCount();

} // namespace dravelund::engine

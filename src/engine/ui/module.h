#pragma once

#include "engine/base/namespaces.h"

namespace dravelund::engine {

// Adds the interface's types and its share of the frame. Input must be installed before it.
void InstallInterface();

} // namespace dravelund::engine

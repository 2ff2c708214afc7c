#pragma once

#include "engine/base/namespaces.h"

namespace dravelund::engine {

// Lets each part of the engine add its authored types, its content folders and its share of the frame.
void InstallEngineModules();

} // namespace dravelund::engine

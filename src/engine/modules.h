#pragma once

#include "engine/base/namespaces.h"

namespace dravelund::engine {

// Lets each part of the engine add its authored types, its content folders and its share of the frame.
void InstallEngineModules();

// What every launch needs, read in full before anything is shown: the shaders, the cooked art and the music. The first
// file that is missing or damaged throws, naming itself and what is wrong.
void CheckEngineContent();

} // namespace dravelund::engine

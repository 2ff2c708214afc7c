#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {

// Each scope, with its entry point, is one .cpp file here, which nothing else needs to see.
void RegisterProjectScopeTypes();
void RegisterPreloaderScopeTypes();
void RegisterMainMenuScopeTypes();
void RegisterGameScopeTypes();
void RegisterComicScopeTypes();

} // namespace dravelund

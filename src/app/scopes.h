#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {

struct SaveContentAssets;

// Each scope, with its entry point, is one .cpp file here, which nothing else needs to see.
void RegisterProjectScopeTypes();
void RegisterPreloaderScopeTypes();
void RegisterMainMenuScopeTypes();
void RegisterGameScopeTypes();
void RegisterComicScopeTypes();

// The persistent scene, whose root scope every scene's scope resolves through.
inline constexpr const char* ProjectScene = "scenes/project";

// The assets of the save's view of the content, as the root scope's fields in the persistent scene name them: for a
// container of the save's own, built without the root scope.
SaveContentAssets ProjectSaveContent();

} // namespace dravelund

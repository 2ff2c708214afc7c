#include "engine/modules.h"

#include "engine/content/palette.h"
#include "engine/render/module.h"
#include "engine/scene/transform.h"

namespace dravelund::engine {

void InstallEngineModules() {
    Types::Add<Palette, Transform>();
    InstallRendering();
}

} // namespace dravelund::engine

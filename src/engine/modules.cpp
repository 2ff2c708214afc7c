#include "engine/modules.h"

#include "engine/audio/audio_output.h"
#include "engine/content/palette.h"
#include "engine/render/module.h"
#include "engine/scene/transform.h"
#include "engine/ui/module.h"

namespace dravelund::engine {

void InstallEngineModules() {
    Types::Add<Palette, Transform>();
    InstallRendering();
    InstallInterface();
    InstallAudio();
}

} // namespace dravelund::engine

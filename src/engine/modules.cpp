/*
 * Gathers what the engine does at start-up: adding its types, directly or through the installers
 * of its larger parts, and checking its content.
 */
#include "engine/modules.h"

#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/content/palette.h"
#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ui_particle.h"
#include "engine/render/module.h"
#include "engine/scene/transform.h"
#include "engine/timeline/animator.h"
#include "engine/timeline/basic_tracks.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/module.h"

namespace dravelund::engine {

void InstallEngineModules() {
    Types::Add<Palette, Transform>();
    InstallRendering();
    InstallInterface();
    InstallAudio();
    Types::Add<ParticleAttractor, ParticleSystem, UiParticle>();
    Types::Add<ActivationTrack, Animator, KeyedTrack, PlayableDirector>();
}

// Drawing is checked before audio, so when both have a bad file, the one thrown is drawing's and
// the clips are not reached.
void CheckEngineContent() {
    CheckDrawingContent();
    AudioClip::CheckCooked(Application::CookedFolder());
}

} // namespace dravelund::engine

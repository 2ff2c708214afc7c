#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {

namespace engine {
class Container;
}
class InGameAudioController;

// Gives the run's music its cues from the interface: the artefact cards, a level-up, a death and the answer to it. It
// also tells the music the stage's own track, and the HUD what plays. The subscriptions last as long as the music.
void CueRunAudio(InGameAudioController& audio, Container& services);

} // namespace dravelund

#pragma once

#include "engine/base/ref.h"
#include "engine/ecs/entity.h"

namespace dravelund {

class AudioManager;
class CameraController;
class InGameAudioController;
class PostProcessingController;
class RunWorlds;
class TimeTracker;

// What an ability's logic works with besides its owner: what the list of the owner's world offers its systems. A logic
// runs in a system's update as often as in a callback of the interface or of a drop, so it asks its owner's world.
struct AbilityRun {
    Ref<const RunWorlds> Worlds;
    Ref<const TimeTracker> Clock;
    // Empty when the scene has none.
    Ref<CameraController> Camera;
    Ref<PostProcessingController> PostProcessing;
    Ref<AudioManager> Audio;
    Ref<InGameAudioController> RunAudio;

    // Throws when the entity is dead, or no list runs its world with the run's worlds and clock.
    static AbilityRun Of(Entity entity);
};

} // namespace dravelund

#include "gameplay/abilities/ability_run.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "engine/base/error.h"
#include "engine/ecs/system_list.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/camera/camera_controller.h"
#include "kit/post_processing/post_processing_controller.h"

namespace dravelund {

AbilityRun AbilityRun::Of(Entity entity) {
    const SystemList* systems = SystemList::Of(entity.World());
    const auto* worlds = systems ? systems->TryInjected<RunWorlds>() : nullptr;
    const auto* clock = systems ? systems->TryInjected<TimeTracker>() : nullptr;
    if (!worlds || !clock) throw Error("No system list runs the entity's world with the run's worlds and clock");
    return {.Worlds = worlds,
            .Clock = clock,
            .Camera = systems->TryInjected<CameraController>(),
            .PostProcessing = systems->TryInjected<PostProcessingController>(),
            .Audio = systems->TryInjected<AudioManager>(),
            .RunAudio = systems->TryInjected<InGameAudioController>()};
}

} // namespace dravelund

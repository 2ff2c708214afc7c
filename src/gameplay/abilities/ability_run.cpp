/*
 * Gathers what the system list of an entity's world offers into one struct for the ability logics
 * to use.
 */
#include "gameplay/abilities/ability_run.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "gameplay/world_offers.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/camera/camera_controller.h"
#include "kit/post_processing/post_processing_controller.h"

namespace dravelund {

AbilityRun AbilityRun::Of(Entity entity) {
    const EcsWorld& world = entity.World();
    const auto* worlds = TryOfferedTo<RunWorlds>(world);
    const auto* clock = TryOfferedTo<TimeTracker>(world);
    // Callers such as BaseWeaponLogic use both the worlds and the clock without a test, so their
    // absence has to stop here. The other four may be empty, and whoever uses them must check.
    if (!worlds || !clock) throw Error("No system list runs the entity's world with the run's worlds and clock");
    return {.Worlds = worlds,
            .Clock = clock,
            .Camera = TryOfferedTo<CameraController>(world),
            .PostProcessing = TryOfferedTo<PostProcessingController>(world),
            .Audio = TryOfferedTo<AudioManager>(world),
            .RunAudio = TryOfferedTo<InGameAudioController>(world)};
}

} // namespace dravelund

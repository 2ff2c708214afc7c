/*
 * Runs a particle burst through a paused stretch of game time and checks that its particles age
 * only while the game is running.
 */
#include "core/ecs/clock/time_tracker.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using ParticlePauseTest = AppTest;

TEST_F(ParticlePauseTest, ParticlesStandStillWhileTheRunIsPaused) {
    WriteContent("test/puff", "components: [ParticleSystem: {burst: 2}, ParticleSystemPauseListener: {}]");
    TimeTracker clock;
    const auto system = Instantiate(LoadTemplate<ParticleSystem>("test/puff"));
    RunSeconds(0.5);
    clock.PauseGame();
    // Longer than the particles live: they end within the 1.1 seconds of unpaused time.
    RunSeconds(2);
    EXPECT_EQ(system->ParticleCount(), 2);
    clock.UnpauseGame();
    RunSeconds(0.6);
    EXPECT_FALSE(system->IsAlive());
}

} // namespace
} // namespace dravelund

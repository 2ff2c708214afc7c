#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// What the gifts work with, from the system that spawns the hero.
struct HeroGiftRun {
    int StageIndex = 0; // Of the stage that the hero comes into, from 0.
    // A gift that has to wait runs its routine here, so that it ends with the stage.
    Owner& Routines;
};

// What a thought of the mind or a run upgrade bought on the soul screen gives the hero as it spawns. The dash's
// changes tell a hero without a dash so, and change nothing.
void AddDashCharge(Entity hero);
void ScaleDashCooldown(Entity hero, float factor); // The recharge period is multiplied by it.
// One more card in every level-up offer. The offers are set up after the hero, so it waits for them.
void AddLevelUpOption(Entity hero, const HeroGiftRun& run);
// One extra life for the run: lives go on to the next stage with the hero, so only the first stage gives it. A second
// gift of it in one spawn writes the same one life.
void AddFirstStageLife(Entity hero, const HeroGiftRun& run);

} // namespace dravelund

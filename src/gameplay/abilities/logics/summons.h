#pragma once

#include "engine/base/color.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"

namespace dravelund {

class SliderBarComponent;

// What every summon takes over from its owner as it is made: the team, and speed, force, cooldown, critical chance and
// projectile count at their present values. Later changes of the owner's stats do not reach it.
void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier);

// A bar over a summon that drains as its time runs out, on the run's clock. Its fields sit among those of the logic.
struct DurationBarSettings {
    void Describe(Fields& fields);

    bool ShowDurationBar = true;
    Template<SliderBarComponent> BarTemplate;
    Color SliderBarColor;
    Vec2 SliderBarOffset;
};

// Hangs the bar under the object, and takes it away after the duration even if the object lives on.
Routine RunDurationBar(const DurationBarSettings& settings, GameObject& object, float duration);

} // namespace dravelund

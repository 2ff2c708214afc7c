#pragma once

#include "engine/base/color.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Fields;
}

// What every summon takes over from its owner as it is made: the team, and speed, force, cooldown, critical chance and
// projectile count at their present values. Later changes of the owner's stats do not reach it.
void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier);

// A bar over a summon that drains as its time runs out, on the run's clock. Its fields sit among those of the logic.
struct DurationBarSettings {
    void Describe(Fields& fields);
    // Asks the feedback for the bar on the summon's scene object, gone after the duration even if the summon lives on.
    void Show(Entity summon, float duration) const;

    bool ShowDurationBar = true;
    Template<> SliderBarTemplate; // Holds a slider bar.
    Color SliderBarColor;
    Vec2 SliderBarOffset;
};

} // namespace dravelund

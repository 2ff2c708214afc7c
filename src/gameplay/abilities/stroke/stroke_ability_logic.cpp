#include "gameplay/abilities/stroke/stroke_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

// A share from 0 to 1, where 1 stands for the whole maximum health.
void StrokeAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("maxHealthDamage", _maxHealthDamage).Between(0, 1);
}

// The share is taken of the clamped maximum, not of the health that is left: a maximum of 200 and
// a share of 0.1 ask for 20 damage at each stroke, however hurt the owner is. Only an owner with
// PlayerTag also raises the heart event, which goes to the GUI world.
void StrokeAbilityLogic::Execute(Entity owner, Targets) {
    AddDamageEvent(owner, {.Damage = owner.Get<MaxHealthComponent>().GetClampedValue() * _maxHealthDamage});
    if (owner.Has<PlayerTag>()) Globals<ShowHeartEvent>::PublishDelayed(AbilityRun::Of(owner).Worlds->GuiWorld());
}

void StrokeComponent::ScheduleNext(float now) {
    // Rate.Rate holds the seconds to wait, not strokes per second. It is drawn anew each time, so
    // with limits of 5 and 10 one gap may be 6 seconds and the next 9.
    Rate.Rate = Random::Range(MinInvokeTime, MaxInvokeTime);
    Rate.Reset(now);
}

void AddStrokes(Entity actor, float minInvokeTime, float maxInvokeTime, AssetRef<StrokeAbilityLogic> logic) {
    const float now = AbilityRun::Of(actor).Clock->TotalTime();
    // The first interval must be drawn here, because a new StrokeComponent has only an undrawn
    // Rate.
    actor
        .Set(StrokeComponent{
            .MinInvokeTime = minInvokeTime, .MaxInvokeTime = maxInvokeTime, .StrokeAbilityLogic = logic})
        .ScheduleNext(now);
}

} // namespace dravelund

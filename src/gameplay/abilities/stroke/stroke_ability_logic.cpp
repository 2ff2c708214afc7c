#include "gameplay/abilities/stroke/stroke_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

void StrokeAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("maxHealthDamage", _maxHealthDamage).Between(0, 1);
}

void StrokeAbilityLogic::Execute(Entity owner, Targets) {
    AddDamageEvent(owner, {.Damage = owner.Get<MaxHealthComponent>().GetClampedValue() * _maxHealthDamage});
    if (owner.Has<PlayerTag>()) Globals<ShowHeartEvent>::PublishDelayed(WorldProvider::GuiWorld());
}

StrokeComponent::StrokeComponent(float minInvokeTime, float maxInvokeTime,
                                 AssetRef<dravelund::StrokeAbilityLogic> logic)
    : MinInvokeTime(minInvokeTime), MaxInvokeTime(maxInvokeTime), StrokeAbilityLogic(logic) {
    ScheduleNext();
}

void StrokeComponent::ScheduleNext() {
    Rate.Rate = Random::Range(MinInvokeTime, MaxInvokeTime);
    Rate.Reset(TimeTracker::Instance()->TotalTime());
}

} // namespace dravelund

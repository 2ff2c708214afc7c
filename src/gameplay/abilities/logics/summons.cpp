/*
 * Hands a new summon the stats it fights with and asks for the bar that shows how long it will
 * last. GiveSummonStats reads each stat of the owner through ClampedOf and writes a fresh
 * component on the summon. DurationBarSettings is filled from content by Describe, and Show turns
 * it into one request to the view.
 */
#include "gameplay/abilities/logics/summons.h"

#include "core/ecs/team.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/view/overlay.h"
#include "kit/view/view_events.h"

namespace dravelund {

namespace {

template <class Stat>
float ClampedOf(Entity owner) {
    // A missing stat counts as 0, so the summon still gets that component, built from 0.
    const auto* stat = owner.TryGet<Stat>();
    return stat ? stat->GetClampedValue() : 0;
}

} // namespace

void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier) {
    const auto* team = owner.TryGet<TeamComponent>();
    summon.Set(TeamComponent{team ? team->Team : TeamEnum::Neutral});
    summon.Set(SpeedComponent(ClampedOf<SpeedComponent>(owner)));
    // The multiplier acts on the clamped force: an owner's 20 with a multiplier of 0.5 gives the
    // summon 10.
    summon.Set(ForceComponent(ClampedOf<ForceComponent>(owner) * forceMultiplier));
    summon.Set(CooldownComponent(ClampedOf<CooldownComponent>(owner)));
    summon.Set(CriticalHitChanceComponent(ClampedOf<CriticalHitChanceComponent>(owner)));
    summon.Set(ProjectileCountComponent(ClampedOf<ProjectileCountComponent>(owner)));
}

void DurationBarSettings::Describe(Fields& fields) {
    fields("showDurationBar", ShowDurationBar);
    fields("sliderBarTemplate", SliderBarTemplate).Required();
    fields("sliderBarColor", SliderBarColor);
    fields("sliderBarOffset", SliderBarOffset);
}

void DurationBarSettings::Show(Entity summon, float duration) const {
    if (ShowDurationBar)
        RequestDurationBar({.Owner = summon,
                            .Bar = SliderBarTemplate,
                            .Duration = duration,
                            .Offset = SliderBarOffset,
                            .Color = SliderBarColor});
}

} // namespace dravelund

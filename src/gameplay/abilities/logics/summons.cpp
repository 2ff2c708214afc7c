#include "gameplay/abilities/logics/summons.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/team.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"
#include "shell/widgets/slider_bar_component.h"

namespace dravelund {

namespace {

template <class Stat>
float ClampedOf(Entity owner) {
    const auto* stat = owner.TryGet<Stat>();
    return stat ? stat->GetClampedValue() : 0;
}

} // namespace

void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier) {
    const auto* team = owner.TryGet<TeamComponent>();
    summon.Set(TeamComponent{team ? team->Team : TeamEnum::Neutral});
    summon.Set(SpeedComponent(ClampedOf<SpeedComponent>(owner)));
    summon.Set(ForceComponent(ClampedOf<ForceComponent>(owner) * forceMultiplier));
    summon.Set(CooldownComponent(ClampedOf<CooldownComponent>(owner)));
    summon.Set(CriticalHitChanceComponent(ClampedOf<CriticalHitChanceComponent>(owner)));
    summon.Set(ProjectileCountComponent(ClampedOf<ProjectileCountComponent>(owner)));
}

void DurationBarSettings::Describe(Fields& fields) {
    fields("showDurationBar", ShowDurationBar);
    fields("barTemplate", BarTemplate);
    fields("sliderBarColor", SliderBarColor);
    fields("sliderBarOffset", SliderBarOffset);
    fields.Check([this] { return !ShowDurationBar || bool(BarTemplate); }, "showDurationBar needs a barTemplate");
}

Routine RunDurationBar(const DurationBarSettings& settings, GameObject& object, float duration) {
    const Ref<SliderBarComponent> bar = Instantiate<SliderBarComponent>(settings.BarTemplate, object);
    bar->GetTransform().SetLocalPosition({settings.SliderBarOffset, 0});
    bar->SetColor(settings.SliderBarColor);
    const Entity holder = EntityFactory::CreateEmptyEntity();
    AddSceneObjectRef(holder, bar->GetObject(), true);
    holder.Set(LifetimeComponent{duration});
    for (float t = 0; t <= duration; t += Time::Delta()) {
        if (!bar) co_return;
        bar->SetValueNormalized(1 - t / duration);
        co_await TimeTracker::CoroutineYield();
    }
}

} // namespace dravelund

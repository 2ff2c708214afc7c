#include "gameplay/abilities/dash/dash_ability_config.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/view/charges_view.h"
#include "kit/view/overlay.h"

namespace dravelund {

void DashAbilityConfig::Describe(Fields& fields) {
    fields("descriptionKey", DescriptionKey);
    fields("dashForce", _dash.DashForce).Positive();
    fields("dashDuration", _dash.DashDuration).Positive();
    fields("applyInvincibility", _dash.ApplyInvincibility);
    fields("dashCooldown", _dashCooldown).AtLeast(0);
    fields("onStartAbility", _dash.AbilityOnStart);
    fields("onFinishAbility", _dash.AbilityOnEnd);
    fields("particleTemplate", _dash.ParticleTemplate);
    fields("chargesViewTemplate", _chargesViewTemplate).Required();
    fields("audio", _dash.Audio);
    fields("useTeleportEffect", _dash.UseTeleportEffect);
}

void DashAbilityConfig::SetupDashAbility(Entity entity, float heightOffset) const {
    const Ref<ChargesView> view = Instantiate(_chargesViewTemplate, {.Parent = SceneObjectOf(entity)});
    const Entity tracker = AttachOverlay(entity, view->GetObject(), {0, heightOffset});
    entity.Set(_dash).DashChargesTracker = tracker;

    tracker.Set(CooldownComponent(100));
    tracker.Set(ChargesComponent{.CurrentCharges = 1, .MaxCharges = 1});
    tracker.Set(RateComponent{_dashCooldown}).Reset(AbilityRun::Of(entity).Clock->TotalTime());
    tracker.Set(ChargesViewComponent{view});
    const auto& charges = tracker.Get<ChargesComponent>();
    view->UpdateView({charges.CurrentCharges, charges.MaxCharges});
}

} // namespace dravelund

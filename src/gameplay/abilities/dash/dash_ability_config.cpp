/*
 * Gives an entity its dash from the asset's settings. The charges view is created first, because
 * the overlay entity made for it becomes the tracker that holds the charges, cooldown and refill
 * rate. The settings are copied into a DashAbilityComponent on the dasher, which also keeps the
 * tracker so that HasDashCharge and the dash systems can find it.
 */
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
    fields("dashForce", _dashForce).Positive();
    fields("dashDuration", _dashDuration).Positive();
    fields("applyInvincibility", _applyInvincibility);
    fields("dashCooldown", _dashCooldown).AtLeast(0);
    // Both abilities and the audio may be left out; the dash systems test them before use.
    fields("onStartAbility", _onStartAbility);
    fields("onFinishAbility", _onFinishAbility);
    fields("particleTemplate", _particleTemplate);
    fields("chargesViewTemplate", _chargesViewTemplate).Required();
    fields("audio", _audio);
    fields("useTeleportEffect", _useTeleportEffect);
}

void DashAbilityConfig::SetupDashAbility(Entity entity, float heightOffset) const {
    const Ref<ChargesView> view = Instantiate(_chargesViewTemplate, {.Parent = SceneObjectOf(entity)});
    const Entity tracker = AttachOverlay(entity, view->GetObject(), {0, heightOffset});
    entity.Set(DashAbilityComponent{.DashForce = _dashForce,
                                    .DashDuration = _dashDuration,
                                    .ApplyInvincibility = _applyInvincibility,
                                    .DashChargesTracker = tracker,
                                    .AbilityOnStart = _onStartAbility,
                                    .AbilityOnEnd = _onFinishAbility,
                                    .UseTeleportEffect = _useTeleportEffect,
                                    .ParticleTemplate = _particleTemplate,
                                    .Audio = _audio});

    // The refill divides this stat by 100, so 100 means the plain dash cooldown and 75 would mean
    // three quarters of it.
    tracker.Set(CooldownComponent(100));
    // Starting at the maximum, the tracker has no refill running until the first dash spends the
    // charge.
    tracker.Set(ChargesComponent{.CurrentCharges = 1, .MaxCharges = 1});
    // Timing starts from the run's present time, not from zero, or the first interval would count
    // as long past.
    tracker.Set(RateComponent{_dashCooldown}).Reset(AbilityRun::Of(entity).Clock->TotalTime());
    tracker.Set(ChargesViewComponent{view});
    const auto& charges = tracker.Get<ChargesComponent>();
    // No change event is raised for the starting charge, so the view is given its 1 of 1 directly.
    view->UpdateView({charges.CurrentCharges, charges.MaxCharges});
}

} // namespace dravelund

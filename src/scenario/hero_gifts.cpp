/*
 * Gives a spawning hero its gifts by three routes. The dash gifts change the entity that tracks
 * the charges at once, the card gift polls in a routine until the offer component exists, and the
 * life gift goes out as a delayed event.
 */
#include "scenario/hero_gifts.h"

#include "core/ecs/clock/rate_component.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/routines/routine.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "ledger/offers/offer_components.h"

namespace dravelund {
namespace {

// The entity that holds the dash's charges, or the empty one with a logged error.
Entity DashChargesOf(Entity hero) {
    const auto* dash = hero.TryGet<DashAbilityComponent>();
    if (!dash) {
        Log::Error("Hero is missing dash ability component");
        return {};
    }
    return dash->DashChargesTracker;
}

Routine RaiseLevelUpOptionsWhenReady(Entity hero) {
    // A hero that dies before its offers are set up ends the routine here, which would otherwise
    // poll on.
    while (hero.IsAlive()) {
        if (auto* offers = hero.TryGet<LevelUpConfigurationComponent>()) {
            ++offers->LevelUpOptionsCount;
            co_return;
        }
        co_await WaitForSeconds(0.1f);
    }
}

} // namespace

void AddDashCharge(Entity hero) {
    if (const Entity charges = DashChargesOf(hero); charges.IsAlive()) ++charges.Get<ChargesComponent>().MaxCharges;
}

void ScaleDashCooldown(Entity hero, float factor) {
    // Gifts compound: factors of 0.9 and 0.9 leave 0.81 of the period.
    if (const Entity charges = DashChargesOf(hero); charges.IsAlive()) charges.Get<RateComponent>().Rate *= factor;
}

void AddLevelUpOption(Entity hero, const HeroGiftRun& run) {
    run.Routines.StartRoutine(RaiseLevelUpOptionsWhenReady(hero));
}

void AddFirstStageLife(Entity hero, const HeroGiftRun& run) {
    if (run.StageIndex == 0) Globals<ModifyLivesEvent>::PublishDelayed(hero, {.Value = 1});
}

} // namespace dravelund

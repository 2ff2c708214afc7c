/*
 * Gives the developer's buttons their actions, which Describe publishes as named operations. Some
 * write an event component straight onto the living hero, where repeated presses can add up, and
 * others publish through the global events. Only the spawn button takes time: it runs a routine
 * that gives keys, waits and then gives an artefact.
 */
#include "app/debug/gui_debug_menu.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "ledger/offers/offer_components.h"
#include "scenario/scenario_events.h"
#include "scenario/world_data.h"

#include <limits>

namespace dravelund {
namespace {

constexpr float HealGiven = 10000;
constexpr float SkippedSeconds = 60;
constexpr int KeysGiven = 10;
constexpr float EndOfInvincibility = 0.1f;

Entity LivingHero() {
    const Entity hero = WorldProvider::Hero();
    return hero.IsAlive() ? hero : Entity();
}

} // namespace

void GuiDebugMenu::Describe(Fields& fields) {
    // The lower bound keeps the button from ever taking levels away.
    fields("levelsToGive", _levelsToGive).AtLeast(0);
    fields("worldData", _worldData);
    fields.Operation("HeroLevelUp", [this] { HeroLevelUp(); });
    fields.Operation("Invincibility", [] { Invincibility(); });
    fields.Operation("Heal", [] { Heal(); });
    fields.Operation("SkipTimeButton", [] { SkipTimeButton(); });
    fields.Operation("Absorb", [] { Absorb(); });
    fields.Operation("SpawnButton", [this] { SpawnButton(); });
}

void GuiDebugMenu::HeroLevelUp() const {
    // Adds to the event on the hero, so two presses before it is consumed ask for 3 + 3 = 6 levels
    // at the default setting.
    if (const Entity hero = LivingHero(); hero.IsAlive()) hero.Get<LevelUpEvent>().Count += _levelsToGive;
}

void GuiDebugMenu::Invincibility() {
    const Entity hero = LivingHero();
    if (hero.IsDead()) return;
    // Invincibility is not removed but applied again with 0.1 seconds, so that it runs out in the
    // usual way. The choice rests on whether the hero has the effect now, whatever gave it.
    const float duration =
        hero.Has<InvincibilityEffectComponent>() ? EndOfInvincibility : std::numeric_limits<float>::max();
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(hero, {duration});
}

void GuiDebugMenu::Heal() {
    if (const Entity hero = LivingHero(); hero.IsAlive()) hero.Get<HealEvent>().Value += HealGiven;
}

// Needs no hero: the 60 seconds go to the scenario's world.
void GuiDebugMenu::SkipTimeButton() {
    Globals<ChangeScenarioTimeEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {SkippedSeconds});
}

void GuiDebugMenu::Absorb() {
    // Get is called only for its effect of putting the event on the hero; there is no value to
    // fill in.
    if (const Entity hero = LivingHero(); hero.IsAlive()) hero.Get<PullAllDropsEvent>();
}

void GuiDebugMenu::SpawnButton() {
    StartRoutine(KeysThenArtefact());
}

// The keys first, so that the artefact's offer can be paid for.
Routine GuiDebugMenu::KeysThenArtefact() {
    Globals<ChangeHeroKeysAmountEvent>::Publish(WorldProvider::GameWorld(), {KeysGiven});
    // Real time, so the wait ends even while the game's clock is stopped. It leaves the keys a
    // moment to be counted before the offer appears.
    co_await WaitForSecondsRealtime(0.1f);
    Globals<GivePlayerArtefactEvent>::Publish(WorldProvider::ScenarioWorld());
}

} // namespace dravelund

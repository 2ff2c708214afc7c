/*
 * Stops the run when the hero dies and turns the player's answer into its consequence. Run pauses
 * the clock, marks an answer as awaited and shows the prompt; the prompt's events come back
 * through Answer, which carries out Revive, GiveUp or TryAgain and then unpauses. The consequences
 * go out largely as delayed events, so those take effect in a later update.
 */
#include "gameplay/combat/health/hero_death_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/run_end_prompt.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/statistics_components.h"

namespace dravelund {
namespace {

constexpr float InvincibilityAfterRevive = 10;

void Revive(const RunWorlds& worlds) {
    const Entity hero = worlds.Hero();
    Globals<ModifyHealthEvent>::PublishDelayed(hero, {hero.Get<MaxHealthComponent>().GetClampedValue()});
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(hero, {InvincibilityAfterRevive});
    ++hero.Get<HeroResurrectionsTrackerComponent>().AdResurrectionsCount;
    hero.Get<LevelUpExpandZoneComponent>().LevelUpExpandZoneWeaponLogic->CreateExpandZone(hero);
}

void GiveUp(const RunWorlds& worlds) {
    Globals<GameCompleteEvent>::PublishDelayed(worlds.ScenarioWorld(), {.ShowGameResultScreen = true});
}

void TryAgain(const RunWorlds& worlds) {
    Globals<GameCompleteEvent>::PublishDelayed(worlds.ScenarioWorld(), {.Restart = true});
}

} // namespace

void HandleHeroDeathSystem::Init() {
    _worlds = Injected<RunWorlds>();
    _clock = Injected<TimeTracker>();
    _gameEnd.ReviveEvent.Subscribe(this, [this] { Answer(Revive); });
    _gameEnd.GameOverEvent.Subscribe(this, [this] { Answer(GiveUp); });
    _gameEnd.TryAgainEvent.Subscribe(this, [this] {
        // Checked before Answer clears the flag, so a late or repeated press reports nothing.
        if (_awaitsAnswer && _reportRestart) _reportRestart();
        Answer(TryAgain);
    });
}

void HandleHeroDeathSystem::Run() {
    // While an answer is awaited, the same death must not be counted or shown again.
    if (_dying.IsEmpty() || _awaitsAnswer) return;
    Log::Info("Hero Died");
    if (!_credits.IsEmpty()) {
        _clock->PauseGame();
        return _gameEnd.ShowDeathEffectToCredits(_credits.EntityAt(0).Get<DeathToCreditsComponent>().Phrase);
    }

    const Entity hero = _dying.EntityAt(0);
    ++hero.Get<DeathsCountComponent>().DeathsCount;
    _clock->PauseGame();
    // Set before the prompt is shown, so that an answer given at once is not ignored.
    _awaitsAnswer = true;
    _gameEnd.ShowDeathEffect(hero);
}

void HandleHeroDeathSystem::Answer(void (*consequence)(const RunWorlds&)) {
    // Reads and clears the flag in one step, so further answers to this death do nothing.
    if (!std::exchange(_awaitsAnswer, false)) return;
    consequence(*_worlds);
    _clock->UnpauseGame();
}

} // namespace dravelund

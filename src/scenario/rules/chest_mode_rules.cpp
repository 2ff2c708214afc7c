/*
 * Scripts three chest-mode rules as routines on the context's owner. Each ApplyRule only starts
 * its routines and returns, so the context and the worlds it refers to have to outlast them. The
 * healing and the corpse rules wait for a living hero, play out their scene with a camera zoom and
 * finish through ShowEnding. The greed rule shows no ending: it turns the hero's kills into damage
 * to the hero until the hero is dead.
 */
#include "scenario/rules/chest_mode_rules.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/character_data.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/camera/camera_controller.h"
#include "kit/vfx/effect_pools.h"
#include "scenario/rules/chest_mode_ending.h"

#include <limits>

namespace dravelund {
namespace {

constexpr float CorpseLifetime = 30;

// For WaitWhile: the worlds outlast the rule's routines.
auto HeroGone(const RunWorlds& worlds) {
    return [&worlds] { return worlds.Hero().IsDead(); };
}

// Otherwise regeneration and vampirism would give back health beside the amounts that the rules
// themselves add and take.
void SwitchOffRecovery(Entity hero) {
    hero.Get<RegenerationComponent>().SetRawValue(0);
    hero.Get<VampirismComponent>().SetRawValue(0);
}

Vec2 OutsideOfView(const CameraController& camera) {
    return camera.GetRandomPositionOutsideOfScreenView(1, 1.5f);
}

void ShowEnding(const IInstantiator& instantiator, const Template<IChestModeEnding>& ending,
                const LocalizationKey& phrase) {
    instantiator.Instantiate(Ref<IChestModeEnding>(ending))->ShowEffect(phrase);
}

} // namespace

void LustChestHealRule::Describe(Fields& fields) {
    fields("healDrop", _healDrop).Required();
    fields("ending", _ending).Required();
    fields("endPhraseKey", _endPhraseKey);
}

void LustChestHealRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Routines.StartRoutine(Heal(context));
}

Routine LustChestHealRule::Heal(const ScenarioRuleContext& context) {
    co_await WaitWhile(HeroGone(context.Worlds));
    const Entity hero = context.Worlds.Hero();
    SwitchOffRecovery(hero);
    // The value is a difference, not a target: at 80 health it is 1 - 80 = -79, which leaves 1.
    hero.Get<ModifyHealthEvent>().Value = 1 - hero.Get<HealthComponent>().CurrentHealth;
    co_await TimeTracker::WaitForSeconds(5);

    // The stream has no end of its own, so its handle is kept to stop it once the freeze is
    // complete.
    _healStream = context.Routines.StartRoutine(HealStream(context));
    // Health within 5 points of the maximum counts as full, so with a maximum of 100 anything
    // above 95 will do. Waiting for the exact value could miss it. A death ends the wait too, and
    // is told apart below.
    co_await WaitUntil([hero] {
        return hero.IsDead() || std::abs(hero.Get<HealthComponent>().CurrentHealth -
                                         hero.Get<MaxHealthComponent>().GetClampedValue()) < 5;
    });
    if (hero.IsDead()) co_return;

    context.Camera.SetTargetZoomInOut(2, 17);
    co_await TweenExtensions::Progress(15, [hero](float progress) {
        // The hero may die during these 15 seconds, so every step checks before it writes the
        // component again with the new progress.
        if (hero.IsAlive())
            hero.Set(
                FreezeEffectComponent{std::numeric_limits<float>::max(), progress, std::numeric_limits<float>::max()});
    });
    _healStream.Stop();
    if (hero.IsAlive()) hero.Del<InputEnabledTag>();
    co_await TimeTracker::WaitForSeconds(2);
    ShowEnding(context.Instantiator, _ending, _endPhraseKey);
}

Routine LustChestHealRule::HealStream(const ScenarioRuleContext& context) {
    for (;;) {
        const Entity drop = _healDrop->TrySpawnDropAt(OutsideOfView(context.Camera), true, true);
        // The drop appears out of view, where the hero would not come across it, so the hero is
        // named as its picker at once. A failed spawn only skips this turn.
        if (drop.IsAlive()) drop.Get<DropItemComponent>().ActivePickUpper = context.Worlds.Hero();
        co_await TimeTracker::WaitForSeconds(0.1f);
    }
}

void ImmortalChestRule::Describe(Fields& fields) {
    fields("corpsesData", _corpsesData).NotEmpty();
    fields("deathEffectPool", _deathEffectPool).Required();
    fields("ending", _ending).Required();
    fields("endPhrase", _endPhrase);
}

void ImmortalChestRule::ApplyRule(const ScenarioRuleContext& context) {
    // The two routines are independent: corpses keep coming while the other one waits for the hero
    // and its ending.
    context.Routines.StartRoutine(Corpses(context.Camera));
    context.Routines.StartRoutine(Ending(context));
}

Routine ImmortalChestRule::Corpses(const CameraController& camera) {
    co_await WaitForSeconds(5);
    for (;;) {
        SpawnRandomCorpse(camera);
        // One corpse every 0.5 seconds with a lifetime of 30 keeps at most about 60 around at a
        // time.
        co_await WaitForSeconds(0.5f);
    }
}

void ImmortalChestRule::SpawnRandomCorpse(const CameraController& camera) const {
    const CharacterData& character = *SampleOne(_corpsesData);
    // A character without a death animation costs only this turn; the next draw follows half a
    // second later.
    if (!character.Animations() || !character.Animations()->DeathAnimation()) return;
    const Entity corpse = _deathEffectPool->CreateDeathEffect(character.Animations()->DeathAnimation()->Animation(),
                                                              engine::Color::White, 1, false, true, CorpseLifetime);
    if (corpse.IsDead()) return;
    // Comes off before the move, because a place out of view might otherwise count as having left
    // the world space.
    corpse.Del<DestroyOnExitWorldSpaceTag>();
    corpse.Get<PositionComponent>().SetPosition(OutsideOfView(camera));
}

Routine ImmortalChestRule::Ending(const ScenarioRuleContext& context) {
    co_await WaitWhile(HeroGone(context.Worlds));
    // Nothing suspends between the check and this line, so the hero is still alive here.
    context.Worlds.Hero().Del<DashAbilityComponent>();
    co_await WaitForSeconds(5);
    context.Camera.SetTargetZoomInOut(3, 30);
    co_await WaitForSeconds(29);
    ShowEnding(context.Instantiator, _ending, _endPhrase);
}

void GreedChestDamageRule::Describe(Fields& fields) {
    // A divider of at least 1 keeps DamageFor from dividing by zero and one kill from costing more
    // than the maximum health.
    fields("healthDivider", _healthDivider).AtLeast(1);
}

void GreedChestDamageRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Routines.StartRoutine(ChargeKills(context.Worlds));
}

// With a maximum of 200, a divider of 50 and 3 kills, the damage is 200 / 50 * 3 = 12.
float GreedChestDamageRule::DamageFor(float maxHealth, int kills) const {
    return maxHealth / static_cast<float>(_healthDivider) * static_cast<float>(kills);
}

Routine GreedChestDamageRule::ChargeKills(const RunWorlds& worlds) {
    co_await WaitForSeconds(15);
    if (worlds.Hero().IsDead()) co_return;
    const Entity hero = worlds.Hero();
    SwitchOffRecovery(hero);
    while (hero.IsAlive()) {
        // Read anew on each turn, so the kills of the first 15 seconds are free. Nothing suspends
        // between a charge and the next reading, so no later kill slips through.
        const int last = hero.Get<KillCountComponent>().KillCount;
        co_await WaitForSeconds(0.1f);
        if (hero.IsDead()) co_return;
        // Kills made within one 0.1 second step are charged together, in a single damage event
        // that names the hero as its own dealer.
        if (const int kills = hero.Get<KillCountComponent>().KillCount; kills != last)
            AddDamageEvent(hero, DamageContainer{.DamageDealer = hero,
                                                 .DamageSource = hero,
                                                 .Damage = DamageFor(hero.Get<MaxHealthComponent>().GetClampedValue(),
                                                                     kills - last)});
    }
}

} // namespace dravelund

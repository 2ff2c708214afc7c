/*
 * Carries out the rules that prepare a run. Some act at once on the run start, the scenario entity
 * or the screen effects. Where the target may not be alive yet, the rule starts a routine that
 * waits for the hero or the scenario and then writes to it, so ApplyRule itself does not wait. The
 * enemy scaling only adds to ScenarioModifiersComponent, and has to do so before the stage's first
 * enemy, when those values are fixed.
 */
#include "scenario/rules/init_rules.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/camera/camera_rotator.h"
#include "kit/post_processing/passive_effects.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "scenario/scenario_components.h"
#include "scenario/waves/wave_components.h"

namespace dravelund {
namespace {

// Linear and not clamped, so t has to lie in 0 to 1 already: the pair (-10, 20) at t = 0.6 gives
// -10 + 0.6 * 30 = 8.
float Blend(Vec2 pair, float t) {
    return pair.x + t * (pair.y - pair.x);
}

Routine ApplyWhenHeroExists(const RunWorlds& worlds, int gain, float range) {
    co_await WaitUntil([&worlds] { return worlds.Hero().IsAlive(); });
    // Fetched after the wait, since before it there may be no living hero to hold.
    const Entity hero = worlds.Hero();
    GenericStatModifier<ExperienceGainComponent>(static_cast<float>(gain), StackingMethod::Additive).Apply(hero);
    GenericStatModifier<PickUpRangeComponent>(range, StackingMethod::Additive).Apply(hero);
}

// The data comes by value, so the suspended routine keeps its own reference and does not lean on
// the rule's field. Until the component is set, ApplyEnemyModifiersSystem applies no endless
// ramps.
Routine MakeEndlessWhenScenarioExists(const RunWorlds& worlds, AssetRef<InfinityGameModeData> data) {
    co_await WaitUntil([&worlds] { return worlds.Scenario().IsAlive(); });
    worlds.Scenario().Set(InfinityGameScenarioComponent{*data});
}

} // namespace

void HeroSelectionRule::Describe(Fields& fields) {
    fields("hero", _hero).Required();
    fields("heroSkin", _heroSkin).Required();
}

void HeroSelectionRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Start.SetHero(*_hero);
    context.Start.SetHeroSkin(*_heroSkin);
}

void HeroPowerModifiersRule::Describe(Fields& fields) {
    fields("enemyDamage", _enemyDamage);
    fields("enemyHealth", _enemyHealth);
    fields("bossDamage", _bossDamage);
    fields("bossHealth", _bossHealth);
    fields("minPowerRequirement", _minPowerRequirement).AtLeast(0);
    fields("maxPowerRequirement", _maxPowerRequirement).AtLeast(0);
}

float HeroPowerModifiersRule::BlendFactor(float power, float requirement, float below, float above) {
    // With a requirement of 100, 20 below and 30 above, the band runs from 80 to 130, and a power
    // of 110 gives (110 - 80) / 50 = 0.6.
    const float low = requirement - below, high = requirement + above;
    if (low > power) return 0;
    // The test for equal ends also keeps the division below from 0 / 0 when the hero stands
    // exactly on a band of no width.
    if (high < power || high == low) return 1;
    return (power - low) / (high - low);
}

void HeroPowerModifiersRule::ApplyRule(const ScenarioRuleContext& context) {
    const IRunStart& start = context.Start;
    const std::optional<int> heroPower = start.HeroPower();
    // Without a known hero power, the modifiers stay as they are.
    if (!heroPower) return;
    const RunScenario& run = *context.Worlds.Scenario().Get<RefComponent<RunScenario>>().Reference;
    if (run.GameMode() != GameModeEnum::Descent) return;

    const auto requirement = static_cast<float>(start.DescentWorld().PowerLevelRequirement());
    const auto power = static_cast<float>(*heroPower);
    const float t = BlendFactor(power, requirement, _minPowerRequirement, _maxPowerRequirement);
    auto& modifiers = context.Worlds.Scenario().Get<ScenarioModifiersComponent>();
    // Added, not assigned, since other rules such as PlayerHelpModifiersRule put their shares into
    // the same fields.
    modifiers.ExtraEnemyDamage += Blend(_enemyDamage, t);
    modifiers.ExtraEnemyHealth += Blend(_enemyHealth, t);
    modifiers.ExtraBossDamage += Blend(_bossDamage, t);
    modifiers.ExtraBossHealth += Blend(_bossHealth, t);
}

void JoystickThumbSelectionRule::Describe(Fields& fields) {
    fields("thumbs", _thumbs);
}

void JoystickThumbSelectionRule::ApplyRule(const ScenarioRuleContext& context) {
    const auto hero = context.Start.Hero();
    if (!hero) return;
    // Heroes are matched by character id, not by asset. The first match ends the search even if it
    // has no sprite, and then no event is sent.
    for (const auto& [key, sprite] : _thumbs) {
        if (key->CharacterId() != hero->CharacterId()) continue;
        if (sprite) Globals<SetMovementJoystickThumbEvent>::Publish(context.Worlds.GuiWorld(), {sprite});
        return;
    }
}

void IncreaseExperienceGainStatRule::Describe(Fields& fields) {
    fields("additionalGain", _additionalGain);
    fields("additionalPickUpRange", _additionalPickUpRange);
}

void IncreaseExperienceGainStatRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Routines.StartRoutine(ApplyWhenHeroExists(context.Worlds, _additionalGain, _additionalPickUpRange));
}

void OverrideVfxTimeRule::Describe(Fields& fields) {
    fields("time", _time).AtLeast(0);
}

void OverrideVfxTimeRule::ApplyRule(const ScenarioRuleContext& context) {
    if (context.Aberration) context.Aberration->OverrideTime(_time);
    if (context.Rotator) context.Rotator->OverrideTime(_time);
}

void InfinityGameInitRule::Describe(Fields& fields) {
    fields("infinityGameModeData", _infinityGameModeData).Required();
    fields("timerPrefab", _timerPrefab).Required();
}

void InfinityGameInitRule::ApplyRule(const ScenarioRuleContext& context) {
    Globals<InstantiateTimerEvent>::PublishDelayed(context.Worlds.GuiWorld(), {_timerPrefab, 0});
    context.Routines.StartRoutine(MakeEndlessWhenScenarioExists(context.Worlds, _infinityGameModeData));
}

} // namespace dravelund

/*
 * Creates the hero when a spawn event arrives and brings them to the state in which the stage
 * begins. Gifts of the mind, bought upgrades and soul upgrades are applied first, then health is
 * filled, then the progress saved from earlier stages is loaded over that. Pick-up range levels
 * come last, since they depend on what was bought in those stages. A hero still below level two
 * may then get a first upgrade offer after a short wait. The scenario entity must exist by then,
 * because the mode is read from it.
 */
#include "scenario/spawn_hero_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/offers/offer_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/hero_gifts.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

namespace dravelund {
namespace {

constexpr double SecondsBeforeFirstOffer = 3;
// The recharge period of the dash with the quicker dash bought.
constexpr float BoughtDashCooldownFactor = 0.75f;

// Turns a stat known only at run time into a component type: the switch below picks the type, and
// the modifier takes its values from the upgrade.
template <class Stat>
void Raise(Entity hero, const StatUpgradeData& upgrade) {
    GenericStatModifier<Stat>(upgrade).Apply(hero);
}

// Each listed stat returns from its case, so the throw is reached only by a value without one. A
// new stat needs a case here before an upgrade can use it.
void ApplySoulUpgrade(Entity hero, const StatUpgradeData& upgrade) {
    switch (upgrade.Type()) {
    case StatEnum::Cooldown: return Raise<CooldownComponent>(hero, upgrade);
    case StatEnum::CriticalHitChance: return Raise<CriticalHitChanceComponent>(hero, upgrade);
    case StatEnum::ExperienceGain: return Raise<ExperienceGainComponent>(hero, upgrade);
    case StatEnum::Force: return Raise<ForceComponent>(hero, upgrade);
    case StatEnum::MaxHealth: return Raise<MaxHealthComponent>(hero, upgrade);
    case StatEnum::PickUpRange: return Raise<PickUpRangeComponent>(hero, upgrade);
    case StatEnum::ProjectileCount: return Raise<ProjectileCountComponent>(hero, upgrade);
    case StatEnum::RegenerationModifier: return Raise<RegenerationComponent>(hero, upgrade);
    case StatEnum::SpeedModifier: return Raise<SpeedComponent>(hero, upgrade);
    case StatEnum::VampirismModifier: return Raise<VampirismComponent>(hero, upgrade);
    case StatEnum::CoinGain: return Raise<CoinsGainComponent>(hero, upgrade);
    case StatEnum::AdditionalAbilities: return Raise<AdditionalAbilitiesComponent>(hero, upgrade);
    }
    throw Error("The stat {0} is out of range", static_cast<int>(upgrade.Type()));
}

// The hero's own range, and what each level bought in an earlier stage adds.
void ApplyPickUpRangeLevels(Entity hero) {
    const auto& [bought, shares] = hero.Get<UpgradedPickUpRangeComponent>();
    // Level 0 is the hero's own share and is applied even with nothing bought. With two levels
    // bought, shares 0, 1 and 2 are applied in turn; the second test stops at the end of a shorter
    // list.
    for (int level = 0; level <= bought && level < std::ssize(*shares); ++level)
        GenericStatModifier<PickUpRangeComponent>((*shares)[level], StackingMethod::Multiplicative).Apply(hero);
}

// The run upgrades bought on the soul screen, for every run of every hero. A hero still without a dash, as in the first
// lessons, has no use for the dash's two.
void ApplyBoughtUpgrades(Entity hero, const PurchasableUpgradesProvider& bought, const HeroGiftRun& gifts) {
    // Checked after the mind has been applied, so a dash that the hero has by then counts.
    const bool dashes = hero.Has<DashAbilityComponent>();
    if (dashes && bought.SecondDashCharge()) AddDashCharge(hero);
    if (dashes && bought.DashCooldownReduction()) ScaleDashCooldown(hero, BoughtDashCooldownFactor);
    if (bought.AdditionalLevelUpOption()) AddLevelUpOption(hero, gifts);
    if (bought.ExtraLife()) AddFirstStageLife(hero, gifts);
}

// Modes not listed here, such as the tutorial, begin without the offer.
bool StartsWithOffer(GameModeEnum mode) {
    return mode == GameModeEnum::Descent || mode == GameModeEnum::Story || mode == GameModeEnum::InfinityGame;
}

} // namespace

void HandleSpawnHeroEventSystem::Init() {
    _worlds = Injected<RunWorlds>();
    _tracker = Injected<GameProgressionTracker>();
}

void HandleSpawnHeroEventSystem::Run() {
    if (_requests.IsEmpty()) return;
    const Entity hero = MonoFactory::CreatePlayer(*_start.Hero(), *_start.HeroSkin(), {});
    hero.Get<InputEnabledTag>();
    // Registered before the gifts and upgrades, so that whatever looks up the worlds' hero from
    // here on finds this one.
    _worlds->SetHero(hero);

    // Gifts that wait for the hero's offers run their routines on this system.
    const HeroGiftRun gifts{.StageIndex = _tracker->GameProgression.GetStageIndex(), .Routines = *this};
    _start.ApplyMind(hero, gifts);
    auto& storage = Injected<IStorageService>();
    ApplyBoughtUpgrades(hero, storage.PurchasableUpgrades(), gifts);
    for (const auto upgrade : _start.StatUpgradesPack().StatUpgrades())
        ApplySoulUpgrade(hero, *upgrade);
    // Filled only after the upgrades above, so a raised maximum health counts in full. It also
    // comes before LoadState, so that whatever health the saved state holds is not overwritten by
    // a full bar.
    hero.Get<HealthComponent>().CurrentHealth = hero.Get<MaxHealthComponent>().GetClampedValue();
    _tracker->GameProgression.LoadState(hero, _worlds->GuiWorld(), Injected<TimeTracker>().TotalTime());
    // Must follow LoadState, as the levels counted here were bought in earlier stages.
    ApplyPickUpRangeLevels(hero);

    Globals<UpdateExperienceGuiPanelEvent>::Publish(_worlds->GuiWorld());
    // The stage's own scenario: a rule may already have pointed the start-up at the next run's.
    const GameModeEnum mode = _worlds->Scenario().Get<RefComponent<RunScenario>>().Reference->GameMode();
    // The level is read after the saved state is loaded, so a hero who comes back at level two or
    // more gets no second opening offer.
    if (StartsWithOffer(mode) && hero.Get<ExperienceComponent>().CurrentLevel < 2) StartRoutine(OfferFirstUpgrade());
}

// The wait is in real time, so slowed or stopped game time does not lengthen it.
Routine HandleSpawnHeroEventSystem::OfferFirstUpgrade() {
    co_await WaitForSecondsRealtime(SecondsBeforeFirstOffer);
    Globals<GivePlayerNormalUpgradesEvent>::PublishDelayed(World());
}

} // namespace dravelund

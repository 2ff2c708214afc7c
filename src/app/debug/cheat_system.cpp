/*
 * Turns the developer's keys into changes to the run in progress. Each pass offers every binding
 * to the input helpers, which call the handler of a key that went down or is held. Most handlers
 * only publish an event or command for the game's own systems, largely delayed, while the health
 * modifier, the bomb and the enemy spawns take effect or are published at once. Handlers that act
 * on the hero fetch it through one helper, so they do nothing when it is dead or gone.
 */
#include "app/debug/cheat_system.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/input_extensions.h"
#include "core/utils/sampling.h"
#include "engine/base/random.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/targets.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/camera/camera_controller.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"

namespace dravelund {
namespace {

constexpr int KeysGiven = 1000;
constexpr float MaxHealthGiven = 10000;
// Reach on each axis, not a radius: drops land in a square of 20 by 20 around the hero, at most
// about 14.1 away in its corners.
constexpr float ExperienceScatter = 10;

// The hero, for the cheats that leave a dead one alone: the empty entity when it is gone.
Entity LivingHero() {
    const Entity hero = WorldProvider::Hero();
    return hero.IsAlive() ? hero : Entity();
}

} // namespace

void CheatSystem::Run() {
    // A reference to the world data and not a copy, so the handlers read the data's current
    // values.
    const CheatData& keys = _cheatData;
    ExecuteOnDown(keys.LevelUpKeyCode, [this] { LevelUpHero(); });
    ExecuteOnDown(keys.AddKeyCode, [] { AddKeys(KeysGiven); });
    ExecuteOnDown(keys.SpawnPortalKeyCode, SpawnPortal);
    ExecuteOnDown(keys.InstaDeathKeyCode, KillHero);
    ExecuteOnDown(keys.SetMaxHealthKeyCode, RaiseMaxHealth);
    ExecuteOnDown(keys.SpawnAtomicBombKeyCode, [this] { FireAtomicBomb(); });
    ExecuteOnDown(keys.SpawnAnyEnemyKeyCode, [&keys] {
        // A copy, because the other three lists are appended to it and the world data must stay as
        // it is. With 2 demons, 1 angel, 3 bugs and no mechanoids the draw is from 6 entries.
        // Angels have no key of their own and come only through this one.
        std::vector<AssetRef<EnemyData>> all = keys.Demons;
        for (const auto* list : {&keys.Angels, &keys.Bugs, &keys.Mechanoids})
            all.insert(all.end(), list->begin(), list->end());
        SpawnEnemies(all, keys.DefaultSpawnAmount);
    });
    ExecuteOnDown(keys.SpawnDemonsKeyCode, [&keys] { SpawnEnemies(keys.Demons, keys.DefaultSpawnAmount); });
    ExecuteOnDown(keys.SpawnBugsKeyCode, [&keys] { SpawnEnemies(keys.Bugs, keys.DefaultSpawnAmount); });
    ExecuteOnDown(keys.SpawnMechanoidsKeyCode, [&keys] { SpawnEnemies(keys.Mechanoids, keys.DefaultSpawnAmount); });
    ExecuteOnDown(keys.SpawnOnDeathSpawnHero, [&keys] { SpawnEnemies(keys.SpawnOnDeath, keys.DefaultSpawnAmount); });
    ExecuteOnDown(keys.SpawnVagrantKeyCode, [&keys] { SpawnOne(keys.Vagrant); });
    ExecuteOnDown(keys.SpawnOphanimKeyCode, [&keys] { SpawnOne(keys.Ophanim); });
    ExecuteOnDown(keys.SpawnHelicopterKeyCode, [&keys] { SpawnOne(keys.Helicopter); });
    // The skeleton arrives through a stage event and not as a single enemy, so it needs a living
    // scenario.
    ExecuteOnDown(keys.SpawnSkeletonKeyCode, [&keys] { StartStageEvent(keys.SkeletonEvent); });
    ExecuteOnDown(keys.SpawnArachnotronKeyCode, [&keys] { SpawnOne(keys.Arachnotron); });
    ExecuteOnDown(keys.StartCustomEventKeyCode, [&keys] { StartStageEvent(keys.CustomEvent); });
    // The one binding that acts on hold: drops keep coming for as long as the key stays down.
    ExecuteOnHold(keys.SpawnExperienceKeyCode, [this] { SpawnExperience(); });
    ExecuteOnDown(keys.CardsDeckKeyCode, [this] { GiveTwoChestsAndLevelUp(); });
}

void CheatSystem::LevelUpHero() const {
    if (const Entity hero = LivingHero(); hero.IsAlive())
        Globals<LevelUpEvent>::PublishDelayed(hero, {_cheatData.LevelsGainAmount});
}

// Adds to what the same frame has already asked for, a pick-up's say.
void CheatSystem::AddKeys(int amount) {
    // The event is taken by reference and added to, not replaced: if a pick-up asked for 5 keys in
    // this frame, 1000 more make it 1005.
    if (const Entity hero = LivingHero(); hero.IsAlive())
        Globals<ChangeHeroKeysAmountEvent>::RefPublishDelayed(hero).Amount += amount;
}

void CheatSystem::SpawnPortal() {
    Globals<WaitForAllEnemiesToDieAndSpawnPortalCommand>::PublishDelayed(WorldProvider::ScenarioWorld());
}

// Publishes the death itself; health is neither read nor lowered here.
void CheatSystem::KillHero() {
    if (const Entity hero = LivingHero(); hero.IsAlive()) Globals<DeathEvent>::PublishDelayed(hero);
}

// The 10000 is added to the maximum as a modifier and does not replace it. Current health is not
// touched here.
void CheatSystem::RaiseMaxHealth() {
    if (const Entity hero = LivingHero(); hero.IsAlive())
        MaxHealthModifier(MaxHealthGiven, StackingMethod::Additive).Apply(hero);
}

void CheatSystem::FireAtomicBomb() const {
    const Entity hero = LivingHero();
    if (hero.IsDead() || !_cheatData.AtomicBomb) return;
    // Executes a clone, so that whatever the ability changes in itself while running stays out of
    // the shared asset.
    Clone(*_cheatData.AtomicBomb->AbilityComponent.AbilityLogic)->Execute(hero, {});
}

// An empty list throws, so a key bound to enemies that nobody listed says so.
void CheatSystem::SpawnEnemies(const std::vector<AssetRef<EnemyData>>& enemies, int amount) {
    const CameraController& camera = CameraController::GetInstance();
    // Each round draws its own enemy and its own place off screen, so an amount of 5 publishes
    // five events of one enemy each. With an amount of 0 nothing is drawn, and even an empty list
    // passes.
    for (int index = 0; index < amount; ++index) {
        const Vec2 position = camera.GetRandomPositionOutsideOfScreenView(1, 1.5f);
        Globals<SpawnEnemyEvent>::Publish(WorldProvider::ScenarioWorld(),
                                          {.EnemyData = SampleOne(enemies), .Count = 1, .SpawnPositions = {position}});
    }
}

void CheatSystem::SpawnOne(const AssetRef<EnemyData>& enemy) {
    // A list of one leaves the draw no choice. An unset enemy is skipped here, before it could be
    // drawn as an empty reference.
    if (enemy) SpawnEnemies({enemy}, 1);
}

void CheatSystem::StartStageEvent(const AssetRef<StageEventContainer>& event) {
    const Entity scenario = WorldProvider::Scenario();
    // The event is set on the scenario's own entity, so both the asset and a living scenario are
    // needed.
    if (event && scenario.IsAlive()) scenario.Set(StartStageEventEvent{event->StageEvent()});
}

void CheatSystem::SpawnExperience() const {
    const Entity hero = LivingHero();
    if (hero.IsDead()) return;
    // Both axes are drawn separately. For a hero at (3, 4), an offset of (-10, 10) puts the drop
    // at (-7, 14).
    const Vec2 offset{Random::Range(-ExperienceScatter, ExperienceScatter),
                      Random::Range(-ExperienceScatter, ExperienceScatter)};
    Globals<UnpackDropContainerEvent>::PublishDelayed(
        WorldProvider::GameWorld(), {hero.Get<PositionComponent>().Position() + offset, _cheatData.ExperienceDrop});
}

void CheatSystem::GiveTwoChestsAndLevelUp() const {
    const Entity hero = LivingHero();
    if (hero.IsDead()) return;
    // Without chest data the chests are left out, but the level-up below still happens. The
    // rewards and their count are asked for anew for each chest.
    if (const AssetRef<ChestDropData>& chest = _cheatData.ChestDropData)
        for (int given = 0; given < 2; ++given)
            Globals<GivePlayerDropChestEvent>::PublishDelayed(WorldProvider::ScenarioWorld(),
                                                              {chest->AvailableRewards(), chest->GetRewardsCount()});
    LevelUpHero();
}

} // namespace dravelund

/*
 * Builds the world that the ability tests run in. Starting a run injects the shared visual data
 * and the gameplay modules into the world's systems, starts it, and then makes a hero at the
 * origin and registers it as the worlds' hero. The constructor and each later run go through that
 * same start, so `Hero` is replaced along with the worlds. Heroes and enemies come from one basic
 * actor and then get their own tag, team and stats.
 */
#include "gameplay/abilities/ability_fixture.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/team.h"
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "gameplay/abilities/abilities_module.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/experience/experience_module.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stats_module.h"
#include "kit/lifetime/lifetime_module.h"
#include "kit/vfx_data.h"

namespace dravelund {

AbilityTest::AbilityTest(const std::function<void()>& beforeStart) {
    // An empty function is the default, and calling one would throw, so it is tested first.
    if (beforeStart) beforeStart();
    StartRun();
}

void AbilityTest::StartNextRun() {
    RenewWorlds();
    StartRun();
}

void AbilityTest::StartRun() {
    // Written once and used for two passes, AddModule and AddModuleEvents, so that both see the
    // same modules in the same order.
    const auto eachModule = [](auto add) {
        return [add](SystemList& systems) {
            systems.Inject(*Content::Load<VfxData>("presentation/vfx"));
            add(systems, HeroExperienceModuleInjector());
            add(systems, AbilitiesModuleInjector());
            add(systems, ProjectileModuleInjector());
            add(systems, EffectsModuleInjector());
            add(systems, DamageModuleInjector());
            add(systems, StatsModuleInjector());
            add(systems, HealthModuleInjector());
            add(systems, EntityLifetimeModuleInjector());
        };
    };
    StartGameWorld(eachModule(AddModule), eachModule(AddModuleEvents));

    Hero = NewActorAt({});
    Hero.Get<PlayerTag>();
    Hero.Set(TeamComponent{TeamEnum::Ally});
    Hero.Set(CooldownComponent(100));
    Hero.Set(ForceComponent(100));
    Hero.Get<LivesComponent>();
    WorldProvider::GetInstance().Worlds().SetHero(Hero);
}

Entity AbilityTest::NewEnemyAt(Vec2 position) {
    const Entity enemy = NewActorAt(position);
    enemy.Get<EnemyTag>();
    enemy.Set(TeamComponent{TeamEnum::Enemy});
    return enemy;
}

Entity AbilityTest::Equip(const std::string& address) const {
    return Content::Load<BaseItemData>(address)->Equip(Hero);
}

float& AbilityTest::HealthOf(Entity actor) {
    return actor.Get<HealthComponent>().CurrentHealth;
}

Entity AbilityTest::NewActorAt(Vec2 position) {
    const Entity actor = NewEntityAt(position);
    actor.Set(MaxHealthComponent(100));
    // Current health starts equal to the maximum, so tests read a value below 100 as harm done.
    actor.Set(HealthComponent{100});
    actor.Set(SpeedComponent(2));
    actor.Get<VelocityComponent>();
    actor.Get<QuadrantItem>();
    EntityFactory::AddCircleColliderComponent(actor, {.Radius = 0.3f});
    return actor;
}

} // namespace dravelund

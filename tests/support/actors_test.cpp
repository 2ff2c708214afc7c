/*
 * Starts the gameplay modules for a test and makes its heroes and enemies from content through
 * MonoFactory. The constructor and StartWorlds both end in StartRun, which starts the modules,
 * creates the hero and then hands it to the world list.
 */
#include "support/actors_test.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "gameplay/actors/ai/ai_module.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/stats/stats_module.h"
#include "kit/lifetime/lifetime_module.h"

namespace dravelund {

ActorsTest::ActorsTest() {
    // The counter is made here and not in StartRun, so StartWorlds does not add a second one.
    GameObject::Create("Counter").AddComponent<CharacterCounter>();
    StartRun();
}

void ActorsTest::StartWorlds() {
    // StartRun then assigns a new Hero, so a copy of the entity taken before this call is out of
    // date.
    RenewWorlds();
    StartRun();
}

void ActorsTest::StartRun() {
    StartModules(AiModuleInjector(), ProjectileModuleInjector(), EffectsModuleInjector(), DamageModuleInjector(),
                 StatsModuleInjector(), HealthModuleInjector(), EntityLifetimeModuleInjector());
    Hero = NewHero("orphan");
    WorldProvider::GetInstance().Worlds().SetHero(Hero);
}

Entity ActorsTest::NewHero(const std::string& name, Vec2 position) {
    return MonoFactory::CreatePlayer(*Content::Load<HeroData>("heroes/" + name + "/hero"),
                                     *Content::Load<SkinData>("heroes/" + name + "/defaultSkin"), position);
}

Entity ActorsTest::NewEnemy(const std::string& address, Vec2 position) {
    return MonoFactory::CreateEnemy(*Content::Load<EnemyData>(address), position);
}

Entity ActorsTest::NewImp(const std::string& changes, Vec2 position) {
    // Each call gets an address of its own, imp1, then imp2, so that imps with different changes
    // do not overwrite each other's content.
    const std::string address = "imp" + std::to_string(++_imps);
    WriteContent(address, "{like: enemies/demons/imp, " + changes + "}");
    return NewEnemy(address, position);
}

Vec2 ActorsTest::PositionOf(Entity entity) {
    return entity.Get<PositionComponent>().Position();
}

// The reference leads into the component, so a test can assign health through it. Use it at once,
// as it is valid only while the component stays in place.
float& ActorsTest::HealthOf(Entity entity) {
    return entity.Get<HealthComponent>().CurrentHealth;
}

} // namespace dravelund

/*
 * Sets up the world that the effects tests run in. The constructor goes through one list of
 * modules twice: once to put in their systems, with the effects data and the storage injected, and
 * once to mark their events. After that a test may swap the fixture's bare hero for the real one
 * or add enemies.
 */
#include "support/vfx_test.h"

#include "core/ecs/world_provider.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/feedback/text_particle_module.h"
#include "gameplay/feedback/vfx_module.h"
#include "gameplay/feedback/view_module.h"
#include "kit/animation/animation_module.h"
#include "kit/lifetime/lifetime_module.h"
#include "kit/vfx_data.h"
#include "shell/storage/storage_service.h"

namespace dravelund {
namespace {

// Without the effects data, only the modules' events can be marked, as the game's world marks them.
void ForEachModule(const VfxData* vfx, const std::function<void(const EcsModuleInjector&)>& action) {
    // A module listed here joins both passes, with its systems and its events, in this order.
    action(EffectsModuleInjector());
    action(DamageModuleInjector());
    action(HealthModuleInjector());
    action(AnimationModuleInjector());
    action(VfxModuleInjector());
    action(vfx ? TextParticleModuleInjector(*vfx) : TextParticleModuleInjector());
    action(ViewModuleInjector());
    action(EntityLifetimeModuleInjector());
}

} // namespace

VfxTest::VfxTest() : Vfx(Content::Load<VfxData>("presentation/vfx")) {
    // As in the game's scene, where the lists offer it to those who make characters.
    GameObject::Create("Counter").AddComponent<CharacterCounter>();
    StartGameWorld(
        [this](SystemList& systems) {
            systems.Inject(*Vfx).Inject(StorageService::Instance());
            ForEachModule(&*Vfx, [&](const EcsModuleInjector& module) { module.InjectSystems(systems); });
        },
        [](SystemList& systems) {
            ForEachModule(nullptr, [&](const EcsModuleInjector& module) { module.InjectEvents(systems); });
        });
}

// The old hero goes first, and the world provider is then told of the new one, since it would
// otherwise go on naming the destroyed entity. The closing frame lets the systems meet the new
// hero before the test acts.
void VfxTest::UseRealHero() {
    Hero.Destroy();
    Hero = Content::Load<HeroData>("heroes/orphan/hero")->CreateEntity();
    Hero.Get<PlayerTag>();
    WorldProvider::GetInstance().Worlds().SetHero(Hero);
    RunFrames();
}

Entity VfxTest::NewImp(Vec2 position) {
    return MonoFactory::CreateEnemy(*Content::Load<EnemyData>("enemies/demons/imp"), position);
}

} // namespace dravelund

/*
 * Drives the effects that centre on the hero. Melting compares health with a threshold, switches a
 * force bonus and an overlay on or off, and makes the abilities fire in bursts while it is on.
 * Vertigo is started by shots and by zones, through events published in the game world, and a zone
 * remembers whether it owes a stop. A request to hide the map spawns a timed visual effect at the
 * hero's position.
 */
#include "gameplay/combat/effects/hero_effects.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/ecs/filter.h"
#include "engine/particles/particle_system.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/post_processing/post_processing_events.h"
#include "kit/vfx/capture_effects.h"
#include "kit/vfx_data.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/overlay.h"

#include <algorithm>

namespace dravelund {
namespace {

class MeltingEffectSystem : public System {
public:
    void Run() override {
        for (auto [hero, melting, health, maxHealth] : _heroes) {
            // The state is brought up to date before the bursts below, so melting that starts in
            // this frame can fire in it, and melting that ends does not.
            Follow(hero, melting, health.CurrentHealth / maxHealth.GetClampedValue());
            break;
        }
        const float now = Injected<TimeTracker>().TotalTime();
        for (auto [hero, melting, inventory] : _melting)
            if (melting.IsActive) Trigger(melting, inventory, now);
    }

private:
    static void Follow(Entity hero, MeltingEffectComponent& melting, float ratio) {
        // The threshold itself counts as low: 25 of 100 health gives 0.25, which melts at a
        // requirement of 0.25.
        const bool low = ratio <= melting.TriggerHealthRequirement;
        if (!low && melting.IsActive) {
            melting.IsActive = false;
            // The bonus is applied and reverted only when the state flips, which keeps the two
            // paired; applying it on every low frame would repeat it.
            melting.ForceModifier.Revert(hero);
            if (melting.ParticleEntity.IsAlive()) melting.ParticleEntity.Get<DestroyEntityEvent>();
        } else if (low && !melting.IsActive) {
            melting.IsActive = true;
            melting.ForceModifier.Apply(hero);
            // The overlay is optional, and its entity is kept so that it can be destroyed when
            // melting ends.
            if (melting.ParticleTemplate) {
                const Ref<ParticleSystem> particle = Instantiate(melting.ParticleTemplate);
                melting.ParticleEntity = AttachOverlay(hero, particle->GetObject(), {});
            }
        }
    }

    // All abilities fire on `TriggerCount` frames running, then wait for the rate from the burst's start.
    static void Trigger(MeltingEffectComponent& melting, const InventoryComponent& inventory, float now) {
        // With a count of 3, the first frame sets 3 and fires with 2 left, the next two fire with
        // 1 and 0 left, and the one after has to ask the rate again. Because the rate restarts
        // with the burst, the pause between bursts is shorter than the rate by the burst's own
        // length.
        if (melting.TriggersLeft < 1) {
            if (!melting.TriggerTime.CanInvoke(now)) return;
            melting.TriggersLeft = melting.TriggerCount;
            melting.TriggerTime.Reset(now);
        }
        // Spent only while melting, so a burst cut off by healing keeps its remaining frames for
        // the next time.
        melting.TriggersLeft -= 1;
        for (Entity ability : inventory.Abilities) {
            const auto* held = ability.IsAlive() ? ability.TryGet<AbilityComponent>() : nullptr;
            // The atomic bomb takes no part in the bursts. It is told by the type of its logic, so
            // a type derived from it is left out too.
            if (held && dynamic_cast<AtomicBombWeaponLogic*>(held->AbilityLogic.get())) continue;
            Globals<TriggerAbilityEvent>::PublishDelayed(ability);
        }
    }

    Filter<MeltingEffectComponent, HealthComponent, MaxHealthComponent, PlayerTag> _heroes{World()};
    Filter<MeltingEffectComponent, InventoryComponent> _melting{World()};
};

// One hit effect a frame, however many shots strike the hero.
class ApplyVertigoOnHitSystem : public System {
public:
    void Run() override {
        for (auto [shot, hit] : _shots) {
            // A hit entity may have died since, so life is tested before the tag is read.
            const bool hitHero =
                std::ranges::any_of(hit.HitEntities, [](Entity e) { return e.IsAlive() && e.Has<PlayerTag>(); });
            if (!hitHero) continue;
            Globals<StartVertigoEffectEvent>::Publish(Injected<RunWorlds>().GameWorld(), {.IsContinuous = false});
            return;
        }
    }

private:
    Filter<ProjectileHitEvent, ApplyVertigoOnHitTag> _shots{World()};
};

// Turns a zone's enter and exit contacts into a start and a stop of continuous vertigo. The flag
// on the zone records that a start was sent and its stop is still due.
class ApplyVertigoWhenInsideColliderSystem : public System {
public:
    void Run() override {
        const Entity hero = Hero();
        if (hero.IsAlive()) {
            for (auto [zone, contacts, vertigo] : _zones) {
                // Enter is handled before exit, so a hero that does both in one frame gets the
                // start and then the stop.
                if (contacts.OnTriggerEnterCollisions.Contains(hero)) {
                    vertigo.Inside = true;
                    Globals<StartVertigoEffectEvent>::Publish(Injected<RunWorlds>().GameWorld(),
                                                              {.IsContinuous = true});
                }
                if (contacts.OnTriggerExitCollisions.Contains(hero)) {
                    // A zone that the hero leaves without having entered it holds the rest over to the next frame.
                    if (!vertigo.Inside) return;
                    vertigo.Inside = false;
                    Globals<StopVertigoEffectEvent>::Publish(Injected<RunWorlds>().GameWorld());
                }
            }
        }
        // A zone destroyed around the hero still owes its stop. This stands outside the test for a
        // living hero, so the stop is sent after the hero's death too. A zone left earlier in the
        // same pass has its flag cleared and sends no second one.
        for (auto [zone, vertigo] : _ending)
            if (vertigo.Inside) Globals<StopVertigoEffectEvent>::Publish(Injected<RunWorlds>().GameWorld());
    }

private:
    Entity Hero() {
        for (auto [hero] : _heroes)
            return hero;
        // An empty entity stands for no hero, and the caller's life test covers it.
        return {};
    }

    Filter<PlayerTag> _heroes{World()};
    Filter<CollisionContainer, ApplyVertigoWhenHeroInside> _zones{World()};
    Filter<ApplyVertigoWhenHeroInside, DestroyEntityEvent> _ending{World()};
};

// Any number of requests in a frame make one dark, which opens round the hero.
class HandleHideMapEventSystem : public System {
public:
    static constexpr float ShowEffectDuration = 12.5f;
    static constexpr float CapturedSize = 100;

    void Run() override {
        if (_events.IsEmpty()) return;
        for (auto [hero, position] : _heroes) {
            Show(position.Position());
            return;
        }
    }

private:
    void Show(Vec2 at) {
        const Template<OpenVfxController>& effect = Injected<VfxData>().HideMapEffectTemplate;
        if (!effect) return;
        // The depth is the hero's y plus 5: at (3, 2) the effect stands at (3, 2, 7).
        const Ref<OpenVfxController> shown = Instantiate(effect, {.Position = Vec3{at.x, at.y, at.y + 5}});
        shown->Initialize(CapturedSize);
        shown->Expand(ShowEffectDuration);
        // The same duration drives the opening and the removal, so the object lasts as long as its
        // opening.
        DestroyAfter(shown->GetObject(), ShowEffectDuration);
    }

    Filter<HideMapEvent> _events{World()};
    Filter<PlayerTag, PositionComponent> _heroes{World()};
};

} // namespace

void AddVertigoSystems(SystemList& systems) {
    systems.Add<ApplyVertigoWhenInsideColliderSystem>().Add<ApplyVertigoOnHitSystem>();
}

void AddMeltingSystem(SystemList& systems) {
    systems.Add<MeltingEffectSystem>();
}

void AddHideMapSystems(SystemList& systems) {
    systems.Add<HandleHideMapEventSystem>();
}

void AddHeroEffectEvents(SystemList& systems) {
    // The request has to go after its frame, or the same one would spawn a new effect on every
    // run.
    systems.OneFrame<HideMapEvent>();
}

} // namespace dravelund

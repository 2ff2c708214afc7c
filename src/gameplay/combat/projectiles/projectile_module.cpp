/*
 * Runs the hit pipeline of projectiles, with ProjectileHitEvent as the link between the systems.
 * The collision system filters raw contacts into that event, and the chaining system adds hits of
 * its own. Penetration, splitting, effects, sound and damage then read the event without changing
 * it. A projectile that is spent only gets a DestroyEntityEvent, so the systems after that still
 * handle its last hit. The order in InjectSystems is therefore part of the logic.
 */
#include "gameplay/combat/projectiles/projectile_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collision_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/projectiles/steering_systems.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

namespace {

Entity SourceOf(Entity projectile) {
    return projectile.Get<ProjectileAbilitySourceComponent>().AbilitySource;
}

// A zone that pulses its colliders hits the same entities again with each pulse.
class ProjectileCollisionSystem : public System {
public:
    void Run() override {
        for (auto [entity, contacts, projectile] : _projectiles) {
            // One disabled child collider is enough to forget all earlier hits, so the next pulse
            // can strike the same entities.
            if (std::ranges::any_of(contacts.ChildColliders, IsOff)) projectile.AlreadyHitEntities.Clear();
            for (Entity other : contacts.OnTriggerEnterCollisions) {
                if (!CanHit(projectile, other)) continue;
                entity.Get<ProjectileHitEvent>().HitEntities.push_back(other);
                // Recorded at once, so an entity listed twice in the same frame, say through two
                // colliders, is hit once.
                projectile.AlreadyHitEntities.Add(other);
            }
        }
    }

private:
    // A collider entity that is already dead does not count as switched off, and so does not clear
    // the hit list.
    static bool IsOff(Entity collider) { return collider.IsAlive() && !collider.Get<ColliderComponent>().Enabled; }

    // Entities without a team can't be hit, nor can those of the projectile's own team. Life is
    // checked first, before any component is read.
    static bool CanHit(const ProjectileComponent& projectile, Entity other) {
        const auto* team = other.IsAlive() ? other.TryGet<TeamComponent>() : nullptr;
        return team && team->Team != projectile.ProjectileTeam && !projectile.AlreadyHitEntities.Contains(other);
    }

    Filter<CollisionContainer, ProjectileComponent> _projectiles{World()};
};

class ProjectilePenetrationCountSystem : public System {
public:
    // Counts frames with a hit, not targets: three entities struck in one frame cost one. A count
    // of 2 goes to 1, 0 and then -1, so the projectile passes through twice and ends on the third;
    // a count of 0 ends on the first.
    void Run() override {
        for (auto [entity, penetration, hits] : _projectiles)
            if (--penetration.PenetrationCount < 0) entity.Get<DestroyEntityEvent>();
    }

private:
    Filter<ProjectilePenetrationComponent, ProjectileHitEvent> _projectiles{World()};
};

class SplitProjectileSystem : public System {
public:
    void Run() override {
        for (auto [entity, split, projectile, hits, position] : _projectiles) {
            // CreateProjectile needs a living owner, so a projectile that outlives its owner no
            // longer splits.
            if (projectile.ProjectileOwner.IsDead()) continue;
            const Vec2 from = position.Position();
            // SplitCount is the number for each frame with a hit, however many entities were
            // struck. Each new projectile aims at its own random point around the hit position,
            // with the plain speed and no added damage.
            for (int i = 0; i < split.SplitCount; ++i)
                split.ProjectileOnSplit->CreateProjectile(projectile.ProjectileOwner, from, RandomOffset(from, 1), 1,
                                                          0);
        }
    }

private:
    Filter<SplittingProjectileComponent, ProjectileComponent, ProjectileHitEvent, PositionComponent> _projectiles{
        World()};
};

class ProjectileEffectsSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        for (auto [entity, freeze, hits] : _freezing)
            for (Entity target : hits.HitEntities)
                if (CanFreeze(target)) freeze.FreezeModifier.Apply(target);
        // Read once, so that all burns and bleeds of this frame start from the same time.
        const float now = _clock->TotalTime();
        for (auto [entity, fire, hits] : _burning)
            ApplyDot(fire.FireDotModifier, entity, hits, now);
        for (auto [entity, blood, hits] : _bleeding)
            ApplyDot(blood.BloodDotModifier, entity, hits, now);
    }

private:
    // Bosses and invincible targets are left out of freezing only; the damage over time below does
    // not ask for this.
    static bool CanFreeze(Entity target) {
        return target.IsAlive() && !target.Has<BossTag>() && !target.Has<InvincibilityEffectComponent>();
    }

    // Needs both an owner component and a living ability source, since the modifier is handed
    // both. If either is missing, no target of this projectile gets the effect.
    static void ApplyDot(const auto& modifier, Entity projectile, const ProjectileHitEvent& hits, float now) {
        const auto* ownership = projectile.TryGet<ProjectileComponent>();
        const Entity source = SourceOf(projectile);
        if (!ownership || source.IsDead()) return;
        for (Entity target : hits.HitEntities)
            if (target.IsAlive()) modifier.Apply(target, ownership->ProjectileOwner, source, now);
    }

    Ref<TimeTracker> _clock;

    Filter<ProjectileFreezeOnHitComponent, ProjectileHitEvent> _freezing{World()};
    Filter<ProjectileFireDotEffectOnHitComponent, ProjectileHitEvent> _burning{World()};
    Filter<ProjectileBloodDotEffectOnHitComponent, ProjectileHitEvent> _bleeding{World()};
};

class ProjectileHitAudioSystem : public System {
public:
    // Plays one clip for each living target, at the target's place rather than the projectile's.
    void Run() override {
        for (auto [entity, hits, audio] : _projectiles)
            for (Entity target : hits.HitEntities)
                if (target.IsAlive())
                    AudioManager::PlayAudioClip(audio.AudioClipData, nullptr,
                                                {target.Get<PositionComponent>().Position(), 0});
    }

private:
    Filter<ProjectileHitEvent, HitAudioComponent> _projectiles{World()};
};

// All whom a projectile hits in one frame share its critical and kill rolls.
class ProjectileDamageSystem : public System {
public:
    void Run() override {
        for (auto [entity, damage, hits, projectile] : _projectiles) {
            // Without targets nothing is rolled.
            if (hits.HitEntities.empty()) continue;
            const DamageContainer hit =
                CreateDamageContainer(projectile.ProjectileOwner, SourceOf(entity), damage.Damage, damage.DamageType);
            // Each target gets its own copy of the container, so handling one hit can't alter the
            // next.
            for (Entity target : hits.HitEntities)
                if (target.IsAlive()) AddDamageEvent(target, DamageContainer(hit));
        }
    }

private:
    template <class Stat>
    static float StatOf(Entity dealer) {
        return dealer.Get<Stat>().GetClampedValue();
    }

    // Types without a stat of their own give 100, which adds nothing in the sum below.
    static float ElementPercent(Entity dealer, DamageTypeEnum type) {
        switch (type) {
        case DamageTypeEnum::Fire: return StatOf<FireDamageComponent>(dealer);
        case DamageTypeEnum::Blood: return StatOf<BloodDamageComponent>(dealer);
        case DamageTypeEnum::Magical: return StatOf<MagicDamageComponent>(dealer);
        case DamageTypeEnum::Cold: return StatOf<ColdDamageComponent>(dealer);
        default: return 100;
        }
    }

    static DamageContainer CreateDamageContainer(Entity dealer, Entity source, float damage, DamageTypeEnum type) {
        DamageContainer hit{.DamageDealer = dealer, .DamageSource = source, .Damage = damage, .DamageType = type};
        // A dead dealer's stats are not read: the hit keeps its base damage, with no critical, no
        // kill and no bonuses.
        if (dealer.IsDead()) return hit;

        hit.IsCritical = StatOf<CriticalHitChanceComponent>(dealer) >= static_cast<float>(Random::Range(0, 100));
        // Raises the local value before the bonuses are worked out, so they grow with the critical
        // too.
        if (hit.IsCritical) damage *= StatOf<CriticalHitDamageMultiplierComponent>(dealer);
        // Strictly greater, so a chance of 0 never kills, the lowest roll being 0.
        hit.IsFatal = StatOf<KillChanceComponent>(dealer) > static_cast<float>(Random::Range(0, 100));

        // The two bonuses add up, so two penalties could otherwise turn the hit into a heal.
        const float force = StatOf<ForceComponent>(dealer) / 100;
        const float element = ElementPercent(dealer, type) / 100;
        // With 10 damage, a critical factor of 2.5, force 150 and fire 120, this is 25 + 12.5 + 5
        // = 42.5. With 10 damage, no critical, force 40 and fire 30, it is 10 - 6 - 7 = -3, which
        // becomes 0.
        hit.Damage = std::max(0.f, damage + damage * (force - 1) + damage * (element - 1));
        return hit;
    }

    Filter<DamageComponent, ProjectileHitEvent, ProjectileComponent> _projectiles{World()};
};

} // namespace

// The collision and chaining systems write hits, so they must stay ahead of splitting, effects,
// sound and damage, which read them.
void ProjectileModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<ProjectileCollisionSystem>()
        .Add<ProjectilePenetrationCountSystem>()
        .Add<ChainingProjectileSystem>()
        .Add<SplitProjectileSystem>()
        .Add<ProjectileEffectsSystem>()
        .Add<ProjectileHitAudioSystem>()
        .Add<UpdateBounceOffSystem>()
        .Add<ProjectileDamageSystem>();
}

// The event has to go after its frame, or the same hits would be dealt again in the next one.
void ProjectileModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<ProjectileHitEvent>();
}

} // namespace dravelund

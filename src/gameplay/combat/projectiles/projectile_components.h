#pragma once

#include "core/ecs/physics/entity_set.h"
#include "core/ecs/team.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "gameplay/combat/effects/effect_modifiers.h"

#include <vector>

namespace dravelund {

class AudioClipData;
class BaseProjectileData;

// Where the shots keep whom they hit. A shot that lives long in a crowd remembers ever more; taking that memory from
// pools that the shots share, and give back as they go, makes room for it without an allocation for each shot.
std::pmr::memory_resource* HitMemory();

// On every shot and every damage zone.
struct ProjectileComponent {
    ProjectileComponent() = default;
    // Takes the owner's team, or Neutral when it has none.
    explicit ProjectileComponent(Entity owner) : ProjectileOwner(owner) {
        if (const auto* team = owner.TryGet<TeamComponent>()) ProjectileTeam = team->Team;
    }

    Entity ProjectileOwner;
    TeamEnum ProjectileTeam = TeamEnum::Neutral;
    EntitySet AlreadyHitEntities{HitMemory()}; // Forgotten while one of its colliders is off.
};

// The ability that is credited with the projectile's damage. Without a living one, nothing burns or bleeds.
struct ProjectileAbilitySourceComponent {
    Entity AbilitySource;
};

// On the projectile: whom it hit in this frame.
struct ProjectileHitEvent {
    void Recycle() { HitEntities.clear(); }

    std::vector<Entity> HitEntities;
};

// The frames with hits that it survives, however many it hits in each.
struct ProjectilePenetrationComponent {
    int PenetrationCount = 0;
};

// Flies from one enemy to the next.
struct ChainingProjectileComponent {
    int CollisionsCount = 0; // Hits left.
    Entity Target;
};

// Scatters new projectiles in every frame with a hit.
struct SplittingProjectileComponent {
    AssetRef<BaseProjectileData> ProjectileOnSplit;
    int SplitCount = 0;
};

struct ProjectileFreezeOnHitComponent {
    dravelund::FreezeModifier FreezeModifier;
};

struct ProjectileFireDotEffectOnHitComponent {
    dravelund::FireDotModifier FireDotModifier;
};

struct ProjectileBloodDotEffectOnHitComponent {
    dravelund::BloodDotModifier BloodDotModifier;
};

struct ApplyVertigoOnHitTag {};

struct HitAudioComponent {
    AssetRef<dravelund::AudioClipData> AudioClipData;
};

// With these two, the bounce after the last destroys the projectile.
struct BounceOffObstacleComponent {
    int BounceCountLeft = 0;
};

struct BounceOffScreenComponent {
    int BounceCountLeft = 0;
};

// The rotation that points a shot, which is drawn pointing up, along this direction. 0 for a zero one.
inline float AngleOfFlight(Vec2 direction) {
    if (direction.x == 0) return direction.y < 0 ? Pi : 0;
    return std::atan2(-direction.x, direction.y);
}

} // namespace dravelund

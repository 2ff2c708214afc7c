#pragma once

#include "engine/base/math.h"
#include "engine/base/namespaces.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/charges/charge_components.h"

namespace dravelund {
namespace engine {
class ParticleSystem;
}

class AudioClipData;
class BaseAbilityLogic;
class FieryExplosionAbilityLogic;
class FrostyExplosionAbilityLogic;

// On a hero who can dash.
struct DashAbilityComponent {
    float DashForce = 25; // Fades to nothing over the dash.
    float DashDuration = 0.5f;
    bool ApplyInvincibility = true;
    Entity DashChargesTracker; // Has the ChargesComponent.
    AssetRef<BaseAbilityLogic> AbilityOnStart;
    AssetRef<BaseAbilityLogic> AbilityOnEnd;
    bool UseTeleportEffect = false; // Shrinks and grows again, in place of leaving a trail.
    Template<ParticleSystem> ParticleTemplate;
    AssetRef<AudioClipData> Audio;
};

inline bool HasDashCharge(Entity hero) {
    const auto* dash = hero.IsAlive() ? hero.TryGet<DashAbilityComponent>() : nullptr;
    return dash && dash->DashChargesTracker.IsAlive() &&
           dash->DashChargesTracker.Get<ChargesComponent>().CurrentCharges > 0;
}

// One-frame, on the hero.
struct PerformDashEvent {
    Vec2 NormalizedDirection;
};

// On an owner while it holds a kill explosion: the chance that each of its kills bursts.
struct FieryExplosionComponent {
    AssetRef<dravelund::FieryExplosionAbilityLogic> FieryExplosionAbilityLogic;
    float ExplosionChance = 0;
};

struct FrostyExplosionComponent {
    AssetRef<dravelund::FrostyExplosionAbilityLogic> FrostyExplosionAbilityLogic;
    float ExplosionChance = 0;
};

} // namespace dravelund

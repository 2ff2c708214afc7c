#pragma once

#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/damage/damage_components.h"

namespace dravelund {

class AudioClipData;
class BaseProjectileData;
class FanOfBladesAbilityLogic;

// On a holder of the fan of blades: the asset that answers its hits. Nobody listens to the shared asset, so its
// blades are credited to no ability.
struct HasFanOfBladesComponent {
    AssetRef<FanOfBladesAbilityLogic> Ability;
};

// Never fires on its cooldown: every hit that its holder takes throws a blade back at whoever dealt it.
class FanOfBladesAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity, Targets) override {}
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;

    // The blade starts a unit behind the holder's chest, on the side away from the target, and flies through it.
    // Null when nothing was thrown.
    Entity ShootAt(Entity owner, Entity target);

private:
    AssetRef<BaseProjectileData> _projectile;
    AssetRef<AudioClipData> _hitClip;
};

} // namespace dravelund

#pragma once

#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class BaseAiBrain;
class CharacterAnimations;

namespace engine {
class SpriteRenderer;
}

// Small flying allies that grow in at the owner's chest, roam around it in short curved flights while their brain
// picks targets and fires, and then fly back into it, shrinking.
class CombatDronesAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Entity CreateDrone(Entity owner) const;
    Routine Live(Entity owner, Entity drone) const;
    Routine Wander(Entity owner, Entity drone) const;
    Routine Hide(Entity owner, Entity drone) const;

    int _dronesCount = 1;
    float _droneLifetime = 5;
    float _droneAttackRadius = 5;
    float _appearDuration = 0.5f;
    float _wanderSpeedMlt = 1;
    float _wanderRadius = 1;
    float _wanderIdleDuration = 2;
    float _hideDuration = 1;
    Template<engine::SpriteRenderer> _droneTemplate;
    float _scale = 0.75f;
    AssetRef<CharacterAnimations> _combatDroneAnimations;
    AssetRef<BaseAiBrain> _combatDroneAiBrain;
};

} // namespace dravelund

#pragma once

#include "core/ecs/module_injector.h"
#include "engine/ecs/system.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/abilities/explosion_events.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class FieryExplosionProjectileData;
class FrostyExplosionProjectileData;

// A passive: while it is equipped, each kill of its owner may burst where the enemy fell. Only the hero is told of
// kills, so a clone that holds one never bursts.
class KillExplosionAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity, Targets) override {}

protected:
    float _explosionChance = 0.5f;
    int _baseDamageIncrease = 0;
    float _gForce = -3; // Negative: it pulls.
    float _voidZoneSize = 1;
};

class FieryExplosionAbilityLogic : public KillExplosionAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;
    void Explosion(Entity owner, Vec2 position);

private:
    AssetRef<FieryExplosionProjectileData> _fieryExplosionProjectileData;
};

// Its blast also freezes what it catches.
class FrostyExplosionAbilityLogic : public KillExplosionAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;
    void Explosion(Entity owner, Vec2 position);

private:
    AssetRef<FrostyExplosionProjectileData> _frostyExplosionProjectileData;
    FreezeEffectComponent _freezeEffectComponent;
};

// Rolls the chance of each kill reported to a holder. At most one kill of each kind a frame is reported.
template <class Event, class Holder>
class KillExplosionSystem : public System {
public:
    void Run() override;

private:
    Filter<Event, Holder> _kills{World()};
};

using HandleFieryExplosionEventSystem = KillExplosionSystem<FieryExplosionEvent, FieryExplosionComponent>;
using HandleFrostyExplosionEventSystem = KillExplosionSystem<FrostyExplosionEvent, FrostyExplosionComponent>;

// One kind of kill explosion: its handler, and its kill reports gone by the end of the frame.
template <class Handler, class Event>
class KillExplosionSubmoduleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override { systems.Add<Handler>(); }
    void InjectEvents(SystemList& systems) const override { systems.OneFrame<Event>(); }
};

using FieryExplosionSubmoduleInjector =
    KillExplosionSubmoduleInjector<HandleFieryExplosionEventSystem, FieryExplosionEvent>;
using FrostyExplosionSubmoduleInjector =
    KillExplosionSubmoduleInjector<HandleFrostyExplosionEventSystem, FrostyExplosionEvent>;

} // namespace dravelund

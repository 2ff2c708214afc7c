#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "gameplay/abilities/targets.h"

namespace dravelund {

// What an ability does. An equipped ability executes a copy of its own, while the two equip hooks run on the shared
// asset, and so do the attacks of enemies. So keep no state in fields: it belongs in a routine or on the owner.
class BaseAbilityLogic : public Asset, public std::enable_shared_from_this<BaseAbilityLogic> {
public:
    void Describe(Fields& fields) override;

    virtual void Execute(Entity owner, Targets targets) = 0;
    // While it is false, a triggered ability waits.
    virtual bool CanExecute(Entity /*owner*/, const Targets&) const { return true; }
    // Overrides call these first.
    virtual void OnAbilityEquip(Entity owner, Entity abilityEntity);
    virtual void OnAbilityUnequip(Entity /*owner*/) {}
    // The statistics credit such an ability with what its clones deal.
    virtual bool SummonsClones() const { return false; }

    // Raised for each projectile that the logic makes, so that its damage is credited to the ability.
    Event<Entity> OnProjectileCreated;

protected:
    void InvokeProjectileCreation(Entity projectileEntity) { OnProjectileCreated.Raise(projectileEntity); }

    // Runs one of the logic's own routines on the owner's world, typically `owner.World()`. It outlasts an unequip and
    // the owner, and ends unresumed with that world.
    void Start(EcsWorld& world, Routine routine);
    // Waits on the run's clock and tells whether the entity is still alive:
    //
    //     if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    static Task<bool> Survives(Entity entity, float seconds);

    static Vec2 PositionOf(Entity entity);
    // (1, 0) or (-1, 0).
    static Vec2 FacingOf(Entity entity);
    // The owner's projectile count stat, without its fraction or rounded half to even.
    static int ExtraProjectiles(Entity owner);
    static int ExtraProjectilesRounded(Entity owner);

    bool _hasVampirism = false;
    float _vampirismValue = 0; // Percent of what its projectiles deal.
};

} // namespace dravelund

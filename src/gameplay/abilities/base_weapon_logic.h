#pragma once

#include "gameplay/abilities/base_ability_logic.h"

#include <optional>

namespace dravelund {

class BaseProjectileData;

// An ability that turns each trigger into a burst of projectiles. A weapon overrides Fire, and nothing else as a rule.
class BaseWeaponLogic : public BaseAbilityLogic {
public:
    static constexpr float DefaultVerticalOffset = 0.5f;
    // Seconds for which the aiming stick goes on steering after it is let go.
    static constexpr float AimingRate = 3;

    void Describe(Fields& fields) override;

    void Execute(Entity owner, Targets targets) override { Shoot(owner, std::move(targets), DefaultVerticalOffset); }
    // Starts a burst beside any that still runs. Nothing for a dead owner. The offset is the muzzle's height.
    void Shoot(Entity owner, Targets targets, float verticalOffset);

    static Vec2 GetFacingDirectionPosition(Entity owner, float verticalOffset, float range, bool oppositeDirection);
    // A point ahead of the owner: along the hero's last step, else along its velocity, else the way it faces.
    static Vec2 GetTargetPositionInMovementDirection(Entity owner, float verticalOffset);
    // Shuffles the list, and finds an entry that lies strictly between the two ranges.
    static std::optional<int> GetRandomTargetIndexInRange(float minRange, float maxRange, const Targets& targets);
    // Points spread evenly round the owner, counter-clockwise from the direction.
    static void FillTargetPositionInTargetDirection(Entity owner, float verticalOffset, std::span<Vec2> positions,
                                                    Vec2 targetDirection);
    // The same from where the hero aims, or else walks. Does nothing for another owner.
    static void FillTargetPositionInAimingDirection(Entity owner, float verticalOffset, std::span<Vec2> positions);

protected:
    // One burst. The owner is alive at its start; wait with Survives to keep it so. An error ends this burst alone.
    virtual Routine Fire(Entity owner, Targets targets, float verticalOffset) = 0;

    // Makes a projectile with the weapon's extra damage, and announces it. At its own start it stays where it is.
    Entity Launch(BaseProjectileData& projectile, Entity owner, Vec2 from, Vec2 to, float velocityMultiplier = 1);
    // The same, unannounced, for a weapon that fits the projectile out before it announces it.
    Entity Make(BaseProjectileData& projectile, Entity owner, Vec2 from, Vec2 to, float velocityMultiplier = 1) const;
    // The same, with the projectile's controller set up first (see CreateProjectile).
    template <class Controller>
    Entity Launch(auto& projectile, Entity owner, auto setup, Vec2 from, Vec2 to, float velocityMultiplier = 1) {
        const Entity entity = projectile.template CreateProjectile<Controller>(owner, std::move(setup), from, to,
                                                                               velocityMultiplier, _baseDamageIncrease);
        InvokeProjectileCreation(entity);
        return entity;
    }

    static Vec2 MuzzleOf(Entity owner, float verticalOffset) { return PositionOf(owner) + Vec2(0, verticalOffset); }

    int _baseDamageIncrease = 0; // Added to the damage of each projectile.
};

} // namespace dravelund

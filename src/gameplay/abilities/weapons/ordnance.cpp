/*
 * Drops ordnance in three ways: a timed salvo of mortar shells scattered round the owner, bombs
 * left one after another where the owner stands, and a single falling object. Only the mortar
 * looks at the target list, and just to see whether it is empty. The owner's position is read
 * again for each shell or bomb, so the attack follows a moving owner. None of the three adds
 * ExtraProjectiles to its count.
 */
#include "gameplay/abilities/weapons/ordnance.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/atomic_bomb.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/actors/projectiles/vareroz_projectiles.h"
#include "kit/view/view_components.h"

namespace dravelund {
namespace {

constexpr float CloseShare = 0.3f;
constexpr float CloseRange = 2;

} // namespace

void MortarAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", _projectile).Required();
    fields("amountOfMissiles", _amountOfMissiles).AtLeast(0);
    fields("dispersion", _dispersion).AtLeast(0);
}

Routine MortarAbilityLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty() || _amountOfMissiles <= 0) co_return;
    // Ten shells leave 0.3 seconds apart. The test above keeps a count of zero from dividing here.
    const float pause = TIME_TO_SHOOT_ALL / static_cast<float>(_amountOfMissiles);
    for (int i = 0; i < _amountOfMissiles; ++i) {
        const Vec2 centre = PositionOf(owner);
        // Each shell draws for itself, so the close share of 0.3 is a chance and not a fixed
        // number per salvo.
        const Vec2 target = RandomOffset(centre, Random::Value() < CloseShare ? CloseRange : _dispersion);
        const auto* height = owner.TryGet<HeightComponent>();
        // The shell's offset is the owner's height at this moment, or 0 without the component; the
        // offset passed to Fire is ignored.
        ShootSingleAt(target, owner, height ? height->Height : 0);
        if (!co_await Survives(owner, pause)) co_return;
    }
}

void MortarAbilityLogic::ShootSingleAt(Vec2 position, Entity owner, float verticalOffset) {
    if (owner.IsDead()) return;
    const auto setup = [](MortarProjectile&, Entity shell) { shell.Del<DestroyOnExitWorldSpaceTag>(); };
    Launch<MortarProjectile>(*_projectile, owner, setup, MuzzleOf(owner, verticalOffset), position);
}

void AtomicBombWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("atomicBombProjectile", AtomicBombProjectile).Required();
}

Routine AtomicBombWeaponLogic::Fire(Entity owner, Targets, float) {
    for (int i = 0; i < _projectileCount; ++i) {
        if (owner.IsDead()) co_return;
        Launch(*AtomicBombProjectile, owner, PositionOf(owner), PositionOf(owner));
        // This wait does not report the owner's death, so the loop tests for it before each bomb.
        co_await TimeTracker::WaitForSeconds(_delayBetweenShots);
    }
}

void FallingObjectWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("fallingObjectProjectileData", _fallingObjectProjectileData).Required();
}

Entity FallingObjectWeaponLogic::ShootAndGetProjectileEntity(Entity owner, Vec2 targetPosition) {
    if (owner.IsDead()) return {};
    return Launch(*_fallingObjectProjectileData, owner, targetPosition, targetPosition);
}

Routine FallingObjectWeaponLogic::Fire(Entity owner, Targets, float) {
    ShootAndGetProjectileEntity(owner, PositionOf(owner));
    co_return;
}

} // namespace dravelund

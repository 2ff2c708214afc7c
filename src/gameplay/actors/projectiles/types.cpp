/*
 * Makes the projectile data kinds and controllers known to the Types registry, in one function
 * with no branches and no state of its own. Each type is passed as a template argument, so a new
 * kind needs both its header in the list above and its name in one of the calls. A data kind
 * usually stands beside the controller that flies it, but the grouping into calls follows the
 * content rather than a strict pairing, as some controllers come without data and some data kinds
 * share a call.
 */
#include "gameplay/actors/projectiles/types.h"

#include "gameplay/actors/projectiles/airstrike.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"
#include "gameplay/actors/projectiles/atomic_bomb.h"
#include "gameplay/actors/projectiles/bullet_hell.h"
#include "gameplay/actors/projectiles/chainsaw.h"
#include "gameplay/actors/projectiles/cold_embrace_wave.h"
#include "gameplay/actors/projectiles/decoy_view.h"
#include "gameplay/actors/projectiles/explosion_zones.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/actors/projectiles/flame.h"
#include "gameplay/actors/projectiles/freezing_wave.h"
#include "gameplay/actors/projectiles/gravity_zones.h"
#include "gameplay/actors/projectiles/helicopter_projectiles.h"
#include "gameplay/actors/projectiles/hurricane.h"
#include "gameplay/actors/projectiles/laser.h"
#include "gameplay/actors/projectiles/orphan_projectiles.h"
#include "gameplay/actors/projectiles/phosphorus_grenade.h"
#include "gameplay/actors/projectiles/pushing_zone.h"
#include "gameplay/actors/projectiles/saint_projectiles.h"
#include "gameplay/actors/projectiles/slaughterer_projectiles.h"
#include "gameplay/actors/projectiles/strikes.h"
#include "gameplay/actors/projectiles/tracking_missile.h"
#include "gameplay/actors/projectiles/vareroz_projectiles.h"
#include "gameplay/actors/projectiles/woe_vortex.h"
#include "kit/vfx/capture_effects.h"

namespace dravelund {

void RegisterProjectileTypes() {
    // One line for each kind.
    Types::Add<ProjectileData, ProjectileController>();
    // Data and controller alternate in this call, sphere first and vortex second.
    Types::Add<SaintSphereProjectileData, SaintSphereProjectileController, SaintVortexProjectileData,
               SaintVortexProjectileController>();
    Types::Add<ColdEmbraceWaveProjectileData, ColdEmbraceWaveProjectileController>();
    Types::Add<FieryExplosionProjectileData, FieryExplosionProjectileController>();
    Types::Add<FrostyExplosionProjectileData, FrostyExplosionProjectileController>();
    Types::Add<MortarProjectileData, MortarProjectile, GrenadeProjectileData, GrenadeProjectileController>();
    // Neither name here is a data kind. The rail shot's header declares its controller alone.
    Types::Add<RailgunProjectileController, DecoyView>();
    // The plain laser data belongs to the blasting controller, as its ProjectileKind base says.
    // LaserProjectileController is a different type and is registered further down, beside the
    // freezing wave.
    Types::Add<LaserProjectileData, BlastingLaserProjectileController>();
    // One data kind, followed by three controllers for falling things.
    Types::Add<FallingObjectProjectileData, FallingObjectProjectileController, FallingClockProjectileController,
               FallingMissileProjectileController>();
    Types::Add<FreezingVengeanceProjectileData, FreezingVengeanceProjectileController>();
    Types::Add<BlizzardProjectileData, BlizzardProjectileController>();
    Types::Add<HurricaneProjectileData, HurricaneProjectileController>();
    Types::Add<PlayerExpandZoneProjectileData, PushingZoneProjectileController, ExpandZoneVfxController>();
    Types::Add<MassacreProjectile, WhirlingAxeProjectileController>();
    Types::Add<BlackHoleProjectileData, BlackHoleProjectileController>();
    Types::Add<VoidSpiralProjectileData, VoidSpiralController, VoidZoneProjectileData, VoidZoneProjectileController>();
    Types::Add<SunstrikeProjectileData, SunstrikeProjectileController>();
    Types::Add<ElectricStormProjectileData, ElectricStormProjectileController>();
    Types::Add<AtomicBombProjectileData, AtomicBombProjectileController>();
    Types::Add<ChainsawProjectileData, ChainsawProjectileController>();
    Types::Add<FlamethrowerProjectileData, FlamethrowerProjectileController>();
    // Two controllers and no data kind.
    Types::Add<FreezingWaveProjectileController, LaserProjectileController>();
    Types::Add<PhosphorusGrenadeProjectileData, PhosphorusGrenadeProjectile>();
    // The missile's header declares a controller only, so there is no data kind to name beside it.
    Types::Add<TrackingMissileProjectileController>();
    Types::Add<WoeProjectileData, WoeProjectileController>();
    Types::Add<AirstrikeProjectileData, AirstrikeProjectileController>();
    Types::Add<BulletHellProjectileData, BulletHellProjectileController>();
    // Two pairs in one call: the big laser, then the homing missile.
    Types::Add<BigLaserProjectileData, BigLaserProjectileController, HomingMissileProjectileData,
               HomingMissileProjectileController>();
    // Four pairs in one call, each data kind directly before its controller.
    Types::Add<SoundBombProjectileData, SoundBombProjectileController, SoundWaveProjectileData,
               SoundWaveProjectileController, SoundWavePartProjectileData, SoundWavePartController,
               SpikeHitProjectileData, SpikeHitProjectileController>();
}

} // namespace dravelund

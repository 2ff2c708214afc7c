/*
 * Registers the ability code's types with the Types registry: data, configs, ability logics,
 * weapon logics and some component types. The includes bring in the classes, and one function
 * names them in a series of Types::Add calls. It takes no input and keeps no state of its own, so
 * whoever calls it must do so before a type from these lists is looked up.
 */
#include "gameplay/abilities/types.h"

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/abilities/bosses/bullet_hell_ability_logic.h"
#include "gameplay/abilities/bosses/fan_ability_logic.h"
#include "gameplay/abilities/bosses/helicopter_attacks.h"
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"
#include "gameplay/abilities/bosses/skeleton_and_ophanim_attacks.h"
#include "gameplay/abilities/bosses/sound_bomb_ability_logic.h"
#include "gameplay/abilities/bosses/sound_wave_ability_logic.h"
#include "gameplay/abilities/bosses/sound_zone_lines.h"
#include "gameplay/abilities/bosses/spike_ability_logic.h"
#include "gameplay/abilities/bosses/vagrant_attacks.h"
#include "gameplay/abilities/bosses/vagrant_egg.h"
#include "gameplay/abilities/bosses/vagrant_spawns.h"
#include "gameplay/abilities/buffs/berserk_ability_logic.h"
#include "gameplay/abilities/buffs/equipped_buff_logics.h"
#include "gameplay/abilities/dash/dash_ability_config.h"
#include "gameplay/abilities/evasion/evasion_effect.h"
#include "gameplay/abilities/explosions/death_experience_ability_logic.h"
#include "gameplay/abilities/explosions/kill_explosion_logics.h"
#include "gameplay/abilities/logics/combat_drones_ability_logic.h"
#include "gameplay/abilities/logics/summon_logics.h"
#include "gameplay/abilities/passives/critical_hit_logics.h"
#include "gameplay/abilities/passives/damage_logics.h"
#include "gameplay/abilities/passives/one_shot_logics.h"
#include "gameplay/abilities/passives/pace_logics.h"
#include "gameplay/abilities/passives/vitality_logics.h"
#include "gameplay/abilities/rage/rage_ability_logic.h"
#include "gameplay/abilities/retaliation/fan_of_blades.h"
#include "gameplay/abilities/shields/cold_embrace_ability_logic.h"
#include "gameplay/abilities/shields/dark_matrix_ability_logic.h"
#include "gameplay/abilities/shields/dark_shield_ability_logic.h"
#include "gameplay/abilities/stroke/stroke_ability_logic.h"
#include "gameplay/abilities/weapons/basic_projectile_shooter.h"
#include "gameplay/abilities/weapons/blizzard_weapon_logic.h"
#include "gameplay/abilities/weapons/bolt_shooters.h"
#include "gameplay/abilities/weapons/chainsaw_weapon_logic.h"
#include "gameplay/abilities/weapons/cold_embrace_wave_weapon_logic.h"
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"
#include "gameplay/abilities/weapons/flamethrower_column.h"
#include "gameplay/abilities/weapons/flamethrower_weapon_logic.h"
#include "gameplay/abilities/weapons/follow_airstrike_ability_logic.h"
#include "gameplay/abilities/weapons/freezing_vengeance_weapon_logic.h"
#include "gameplay/abilities/weapons/grenade_weapon_logic.h"
#include "gameplay/abilities/weapons/guns.h"
#include "gameplay/abilities/weapons/hurricane_weapon_logic.h"
#include "gameplay/abilities/weapons/ice_lance_weapon_logic.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/abilities/weapons/phosphorus_grenade_weapon_logic.h"
#include "gameplay/abilities/weapons/saint_sphere_ability_logic.h"
#include "gameplay/abilities/weapons/saint_vortex_ability_logic.h"
#include "gameplay/abilities/weapons/slaughterer_weapon_logics.h"
#include "gameplay/abilities/weapons/spinning_laser_logic.h"
#include "gameplay/abilities/weapons/strike_weapon_logics.h"
#include "gameplay/abilities/weapons/sunray_weapon_logic.h"
#include "gameplay/abilities/weapons/tracking_missile_weapon_logic.h"
#include "gameplay/abilities/weapons/void_weapon_logics.h"
#include "gameplay/abilities/weapons/woe_weapon_logic.h"
#include "gameplay/abilities/zones/massacre_ability_logic.h"
#include "gameplay/abilities/zones/zone_ability_logics.h"
#include "gameplay/combat/experience/level_up_config.h"

namespace dravelund {

// A type takes part only if it is named in one of these lists; including its header is not enough.
// Each type stands here once, and a call may name a single type or as many as ten.
// BaseAbilityLogic and BaseWeaponLogic are not named: the classes built on them call the base
// Describe first to get the common fields.
void RegisterAbilityTypes() {
    Types::Add<AbilityData, AbilityDescriptionSo, ArtefactData, ArtefactDescriptionSo, ArtefactsSo, LevelUpConfig>();
    Types::Add<BerserkAbilityLogic, ColdEmbraceWaveWeaponLogic, ExpandZoneWeaponLogic>();
    // StrokeAbilityLogic is listed because it has fields to describe. The StrokeComponent that
    // refers to it is not: AddStrokes fills that one in code, from its arguments, while the game
    // runs.
    Types::Add<DashAbilityConfig, EvasionEffectComponentData, RageAbilityLogic, StrokeAbilityLogic>();
    Types::Add<IncreasedCooldownAbilityLogic, IncreasedCriticalHitChanceAbilityLogic,
               IncreasedCriticalHitDamageMultiplierAbilityLogic, IncreasedDamageAbilityLogic,
               IncreasedKillChanceAbilityLogic, IncreasedMaxHealthAbilityLogic, IncreasedSpeedAbilityLogic,
               VampirismPassiveAbilityLogic, AdditionalLifeAbilityLogic, RestoringHealthAbilityLogic>();
    // BasicProjectileShooter works as it stands, with no subclass needed: its projectile, count
    // and delay all come from its described fields.
    Types::Add<BasicProjectileShooter, IceLanceWeaponLogic>();
    Types::Add<FreezingVengeanceWeaponLogic>();
    // BlizzardWeaponLogic covers both the ordinary zones and the massive one. The massive one has
    // no type of its own here, since it depends on a component of the owner and takes its numbers
    // from the same fields.
    Types::Add<BlizzardWeaponLogic, ColdEmbraceAbilityLogic, HurricaneWeaponLogic>();
    Types::Add<FanAbilityLogic, MachineGunAbilityLogic, BulletHellAbilityLogic>();
    Types::Add<AirstrikeAbilityLogic, VagrantAttackAbilityLogic, SpawnEggAbility, SpawnBombAbility, VagrantEgg>();
    Types::Add<FollowAirstrikeAbilityLogic>();
    Types::Add<HelicopterBigLaserAbilityLogic, HomingMissileWeaponLogic, FallingClockAbilityLogic,
               OphanimTeleportAbilityLogic>();
    Types::Add<SoundBombAbilityLogic, SoundWaveAbilityLogic, SoundWavePartWeaponLogic, SoundFlowWeaponLogic,
               SpikeAbilityLogic>();
    Types::Add<RevolverWeaponLogic, ShotgunBaseWeaponLogic, RailgunWeaponLogic, GrenadeWeaponLogic,
               MortarAbilityLogic>();
    Types::Add<TurretAbilityLogic, DecoyAbilityLogic, CharacterCloneAbility>();
    // These three share one source file and are all weapons. FreezingWavesAbilityLogic is one too,
    // whatever its name says: its Describe starts with that of BaseWeaponLogic, and its work is
    // done in Fire.
    Types::Add<ChainingRazorWeaponLogic, ElectricStormWeaponLogic, FreezingWavesAbilityLogic>();
    Types::Add<FallingObjectWeaponLogic, AtomicBombWeaponLogic, SaintSphereAbilityLogic>();
    Types::Add<DeathExperienceAbilityLogic, FieryExplosionAbilityLogic, FrostyExplosionAbilityLogic>();
    Types::Add<DamageZoneAbilityLogic, FasterThanBulletAbilityLogic, FreezeZoneAbilityLogic, TelekinesisAbilityLogic>();
    Types::Add<InPlaceVortexAbilityLogic>();
    Types::Add<FanOfBladesAbilityLogic, HighnoonAbilityLogic, MassacreAbilityLogic, WesternWeaponLogic,
               WhirlingAxeWeaponLogic>();
    // The first two are built straight on BaseAbilityLogic and override Execute, where the weapon
    // logics override Fire. They also protect in different ways: DarkMatrixAbilityLogic keeps a
    // shield entity on its owner, while DarkShieldAbilityLogic makes none and relies on the
    // invincibility effect.
    Types::Add<DarkMatrixAbilityLogic, DarkShieldAbilityLogic, StopTimeWeaponLogic, SunstrikeWeaponLogic,
               VoidSpiralWeaponLogic, VoidZoneWeaponLogic>();
    Types::Add<FlamethrowerColumnEntityComponent>();
    Types::Add<ChainsawWeaponLogic, FlamethrowerWeaponLogic, PhosphorusGrenadeWeaponLogic, SpinningLaserLogic,
               TrackingMissileBaseWeaponLogic, WoeWeaponLogic>();
    Types::Add<CombatDronesAbilityLogic>();
    Types::Add<SaintVortexAbilityLogic, SunrayWeaponLogic>();
}

} // namespace dravelund

#pragma once

namespace dravelund {

// The names of each boss brain's states, as its authored sequences write them. The numbers are part of the content
// format, gaps included.
enum class ArachnotronStatesEnum {
    IdleShort = 0,
    IdleLong = 1,
    Charge = 2,
    SoundBomb = 4,
    SoundWave = 5,
    SoundWavePart = 6,
    SoundFlow = 7,
    SpikeHit = 8,
    PursueClose = 9,
    PursueFar = 10,
};

enum class HelicopterStatesEnum {
    IdleShort = 0,
    Pursue = 1,
    MiniGun = 2,
    Laser = 3,
    HomingMissiles = 4,
    FanAttack = 5,
    Charge = 6
};

enum class AiStates {
    IdleLong = 0,
    IdleShort = 1,
    TeleportFar = 2,
    TeleportNear = 3,
    Spheres = 4,
    Vortex = 5,
    Laser = 6,
    Pursue = 7,
    Charge = 8,
};

enum class SkeletonStatesEnum {
    SpawnEnemiesState1 = 0,
    SpawnEnemiesState2 = 1,
    SpawnEnemiesState3 = 2,
    SpawnEnemiesState4 = 3,
    SpawnEnemiesState5 = 4,
    ClockAbilityState = 5,
    BulletHellAbilityState = 6,
    LongIdle = 8,
    ShortIdle = 9,
};

enum class VagrantStatesEnum {
    IdleShort = 0,
    PursueClose = 1,
    PursueFar = 2,
    Egg = 3,
    Airstrike = 4,
    Strike = 5,
    Charge = 6
};

void RegisterBossBrainTypes();

} // namespace dravelund

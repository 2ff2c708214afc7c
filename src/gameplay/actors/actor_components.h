#pragma once

#include "engine/ecs/entity.h"

#include <string>

namespace dravelund {

enum class ActorType { Regular, Boss, MiniBoss };
enum class MovementSpace { Ground, Air };

struct EnemyTag {};
struct BossTag {};
struct MiniBossTag {};

struct CharacterIdComponent {
    std::string CharacterId;
};

// Which heat map steers the actor.
struct MovementLogicComponent {
    dravelund::MovementSpace MovementSpace = dravelund::MovementSpace::Ground;
    bool IgnoreObstacles = false;
};

// Each summon knows who called it.
struct CloneEntityComponent {
    Entity Owner;
};

struct CombatDroneEntityComponent {
    Entity Owner;
    float AttackRadiusSqr = 0;
};

struct TurretEntityComponent {
    Entity Owner;
};

} // namespace dravelund

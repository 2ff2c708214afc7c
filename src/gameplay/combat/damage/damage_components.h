#pragma once

#include "engine/ecs/entity.h"

#include <vector>

namespace dravelund {

enum class DamageTypeEnum { Physical, Fire, Blood, Magical, Cold };

// One hit.
struct DamageContainer {
    void SetDamage(float damage) { Damage = damage; }
    void SetIsCritical(bool isCritical) { IsCritical = isCritical; }
    void SetIsFatal(bool isFatal) { IsFatal = isFatal; }

    Entity DamageDealer; // Who is credited. May be null.
    Entity DamageSource; // What it came through, as a rule an ability. May be null.
    float Damage = 0;
    bool IsCritical = false;
    bool IsFatal = false; // The kill chance came up.
    DamageTypeEnum DamageType = DamageTypeEnum::Physical;
};

// What a projectile or a damage zone does to whatever it hits.
struct DamageComponent {
    void SetDamage(float damage) { Damage = damage; }
    void AddDamage(float damage) { Damage += damage; }
    void MultiplyDamage(float factor) { Damage *= factor; }

    float Damage = 0;
    DamageTypeEnum DamageType = DamageTypeEnum::Physical;
};

// Safe from fatal hits, as bosses are.
struct IgnoreKillChanceTag {};

// On the target: this frame's hits, in order.
struct TakeDamageEvent {
    void Recycle() { DamageContainers.clear(); }

    std::vector<DamageContainer> DamageContainers;
};

// On a dealer or a source: the damage credited to it in this frame.
struct OnDealtDamageEvent {
    float Damage = 0;
};

struct KillAllEnemiesOnScreenEvent {};

// The next three are the hero's, for the run's statistics. The two totals count one stage.
struct TotalDamageReceivedComponent {
    float DamageReceived = 0;
};

struct ExperienceGainedStatisticsComponent {
    float ExperienceGained = 0;
};

struct HeroResurrectionsTrackerComponent {
    int BuffResurrectionsCount = 0; // By an extra life.
    int AdResurrectionsCount = 0;   // By the offer of a revive.
};

} // namespace dravelund

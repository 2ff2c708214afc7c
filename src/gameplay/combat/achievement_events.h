#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <string>

// What the simulation reports to the achievements: one-frame events of the scenario world.
namespace dravelund {

class AbilityData;

struct KillAnyEnemyAchievementEvent {};

struct KillEnemyAchievementEvent {
    std::string EnemyId;
};

struct KillBossEvent {
    std::string BossId;
};

struct HeroLevelAchievementEvent {
    std::string HeroId;
    int Level = 0;
};

// Also for each new level of an ability.
struct EquipAbilityEvent {
    AssetRef<dravelund::AbilityData> AbilityData;
    Entity TargetEntity;
};

} // namespace dravelund

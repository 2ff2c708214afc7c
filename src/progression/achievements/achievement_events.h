#pragma once

#include <string>

// What the run reports to the achievements: one-frame events of the scenario world.
namespace dravelund {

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

} // namespace dravelund

#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class AbilityData;

// What it takes to go from this level to the next: a little more each level, and twice as much every tenth.
int ExperienceForNextLevel(int level);

struct ExperienceComponent {
    float CurrentExperience = 0; // Towards the next level.
    int CurrentLevel = 1;
};

struct AddExperienceEvent {
    float Value = 0; // Before the experience gain stat.
};

struct LevelUpEvent {
    int Count = 0;
};

struct ReplaceAbilityInPoolEvent {
    AssetRef<AbilityData> From;
    AssetRef<AbilityData> To;
};

} // namespace dravelund

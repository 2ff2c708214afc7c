#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class AbilityData;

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

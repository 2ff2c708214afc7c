#pragma once

#include "engine/ecs/entity.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/statistics_components.h"

#include <tuple>

namespace dravelund {

class ArtefactData;

// What the hero carries from one stage to the next. Health, cooldowns and effects start afresh, and the items make
// their stat changes again as they are equipped.
class HeroProgressionData {
public:
    void SaveHero(Entity hero);
    // Replaces the hero's starting items, and tells the interface of the world `gui`. `runClock` is the seconds on
    // the run's clock, from which the cooldowns count.
    void UpdateHero(Entity hero, EcsWorld& gui, float runClock) const;

private:
    void SaveInventory(Entity hero);
    void LoadInventory(Entity hero, float runClock) const;

    std::vector<AssetRef<AbilityData>> _abilities;
    std::vector<AssetRef<ArtefactData>> _artefacts;
    int _lives = 0;
    // Carried over as they are.
    std::tuple<ExperienceComponent, CollectedCoinsComponent, CollectedKeysComponent, CollectedBooksComponent,
               KillCountComponent, AbilitiesUsageStatisticsComponent, DeathsCountComponent,
               HeroResurrectionsTrackerComponent, UpgradedPickUpRangeComponent>
        _components;
};

} // namespace dravelund

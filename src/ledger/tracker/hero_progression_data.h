#pragma once

#include "engine/ecs/entity.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/statistics_components.h"

#include <tuple>

namespace dravelund {

class ArtefactData;

// What the hero carries from one stage to the next. Health, cooldowns and effects start afresh, and the items make
// their stat changes again as they are equipped. The books, the damage by ability and the pick-up range's shares are
// kept as the hero's own lists, not copies: the game goes on between the save and the next stage, and the next hero
// carries on what the leaving one still gained.
class HeroProgressionData {
public:
    void SaveHero(Entity hero);
    // Replaces the hero's starting items, and tells the interface of the world `gui`. `runClock` is the seconds on
    // the run's clock, from which the cooldowns count.
    void UpdateHero(Entity hero, EcsWorld& gui, float runClock) const;

private:
    void SaveInventory(Entity hero);
    void LoadInventory(Entity hero, float runClock) const;

    // The components written back as they were kept, in the order they are written.
    template <class Self>
    static auto CarriedComponents(Self& self) {
        return std::tie(self._experienceComponent, self._collectedCoinsComponent, self._collectedKeysComponent,
                        self._collectedBooksComponent, self._killCountComponent,
                        self._abilitiesUsageStatisticsComponent, self._deathsCountComponent,
                        self._heroResurrectionsTrackerComponent, self._upgradedPickUpRangeComponent);
    }

    std::vector<AssetRef<AbilityData>> _abilities;
    std::vector<AssetRef<ArtefactData>> _artefacts;
    ExperienceComponent _experienceComponent;
    CollectedCoinsComponent _collectedCoinsComponent;
    CollectedKeysComponent _collectedKeysComponent;
    CollectedBooksComponent _collectedBooksComponent;
    KillCountComponent _killCountComponent;
    DeathsCountComponent _deathsCountComponent;
    LivesComponent _livesComponent; // Only its count of lives.
    AbilitiesUsageStatisticsComponent _abilitiesUsageStatisticsComponent;
    HeroResurrectionsTrackerComponent _heroResurrectionsTrackerComponent;
    UpgradedPickUpRangeComponent _upgradedPickUpRangeComponent;
};

} // namespace dravelund

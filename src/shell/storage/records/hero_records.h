#pragma once

#include "engine/base/ordered_map.h"

#include <vector>

namespace dravelund {
namespace engine {
class Fields;
}

struct StoryModeData {
    void Describe(Fields& fields);

    int CompletedStageNumber = 0;
    bool IsRewardReceived = false;
    int AttemptsCount = 0;
};

struct HeroSkinCollectionStorageData {
    void Describe(Fields& fields);

    std::vector<std::string> AvailableSkins; // Those that the player owns.
    std::string SelectedSkinId;
};

// What the save holds of one hero, beside the mind.
struct HeroStorageData {
    void Describe(Fields& fields);

    bool IsUnlocked = false;
    bool IsUltimateUnlocked = false;
    int GamesPlayed = 0;
    int TryGamesPlayed = 0; // Trial runs from an offer.
    dravelund::StoryModeData StoryModeData;
    HeroSkinCollectionStorageData SkinCollectionData;
};

struct HeroesData {
    void Describe(Fields& fields);

    std::string SelectedHeroId;
    OrderedMap<std::string, HeroStorageData> Heroes;
};

} // namespace dravelund

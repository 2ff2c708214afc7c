/*
 * Finds a hero's reward by character id, through a map that the first request builds from the
 * serialized dictionary.
 */
#include "meta/story/story_progress_service.h"

#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "meta/items/game_items.h"

namespace dravelund {

void StoryModeRewardData::Describe(Fields& fields) {
    fields("2StageRewardDictionary", _2StageRewardDictionary);
}

AssetRef<CurrencyGameItemData> StoryModeRewardData::Get2StageReward(const std::string& heroId) {
    if (!_initialized) {
        // Entries without a hero are skipped, and of two heroes with the same id the later one
        // wins.
        for (const auto& [hero, reward] : _2StageRewardDictionary)
            if (hero) _byHeroId[hero->CharacterId()] = reward;
        _initialized = true;
    }
    const auto found = _byHeroId.find(heroId);
    return found == _byHeroId.end() ? nullptr : found->second;
}

} // namespace dravelund

/*
 * Cleans the loaded minds and books once, and then hands out a hero's mind, made on first request.
 */
#include "app/storage/providers/mind_storage_provider.h"

#include "gameplay/actors/hero_data.h"

namespace dravelund {

MindStorageProvider::MindStorageProvider(MindStorageData& data) : _data(data) {
    std::erase_if(_data.Books, [](const BookStorageData& book) { return book.BookDataId.empty(); });
    // The default colour marks an empty thought, so a real thought saved with that colour would be
    // dropped at the next load.
    for (const auto& [heroId, mind] : _data.HeroIdToMind)
        std::erase_if(mind->Inventory,
                      [](const ThoughtStorageData& thought) { return thought.Color == ThoughtColor{}; });
}

HeroMindStorageData&
MindStorageProvider::GetOrCreateHeroMind(const HeroData& hero,
                                         const ThoughtsNarrativeProvider& thoughtsNarrativeProvider) {
    HeroMindStorageData& mind = *_data.HeroIdToMind[hero.CharacterId];
    // An empty list means not yet populated, so later calls leave a filled one alone.
    if (mind.HeroAmbitions.UnlockedNarrative.empty())
        mind.HeroAmbitions.PopulateMaxValues(hero, thoughtsNarrativeProvider);
    return mind;
}

} // namespace dravelund

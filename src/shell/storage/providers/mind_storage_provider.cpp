/*
 * Removes blank books and thoughts from the save on construction, then hands out each hero's mind,
 * adding it on first request.
 */
#include "shell/storage/providers/mind_storage_provider.h"

namespace dravelund {

MindStorageProvider::MindStorageProvider(MindStorageData& data) : _data(data) {
    std::erase_if(_data.Books, [](const BookStorageData& book) { return book.BookDataId.empty(); });
    for (const auto& [heroId, mind] : _data.HeroIdToMind)
        std::erase_if(mind->Inventory,
                      [](const ThoughtStorageData& thought) { return thought.Color == ThoughtColor{}; });
}

HeroMindStorageData& MindStorageProvider::GetOrCreateHeroMind(const std::string& heroId, const TextCounts& counts) {
    HeroMindStorageData& mind = *_data.HeroIdToMind[heroId];
    // PopulateMaxValues fills this list, so a mind that already has entries keeps its limits and
    // `counts` is not asked again.
    if (mind.HeroAmbitions.UnlockedNarrative.empty()) mind.HeroAmbitions.PopulateMaxValues(counts);
    return mind;
}

} // namespace dravelund

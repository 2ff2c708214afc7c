/*
 * Declares the fields of the comic assets and finds a hero's comic by character id, through a
 * table that is built on the first request and reused afterwards.
 */
#include "meta/comics/comic_data.h"

#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "shell/scene_loading/scenes_registry.h"

namespace dravelund::comics {

void ComicData::Describe(Fields& fields) {
    fields("comicSceneLoadingData", _comicSceneLoadingData).Required();
    fields("comicName", _comicName).Required();
}

void ComicRegistry::Describe(Fields& fields) {
    fields("dictionary", _dictionary);
}

AssetRef<ComicData> ComicRegistry::GetComicData(const HeroData& hero) {
    if (!_isInitialized) {
        // Filled aside and moved in when complete, so a duplicate id leaves the registry
        // uninitialised and the next call throws again. Entries without a hero are skipped.
        std::unordered_map<std::string, AssetRef<ComicData>> byId;
        for (const auto& [owner, comic] : _dictionary)
            if (owner && !byId.emplace(owner->CharacterId(), comic).second)
                throw Error("Two heroes of the comics have the id {0}", owner->CharacterId());
        _comicDictionary = std::move(byId);
        _isInitialized = true;
    }
    const auto found = _comicDictionary.find(hero.CharacterId());
    return found == _comicDictionary.end() ? nullptr : found->second;
}

} // namespace dravelund::comics

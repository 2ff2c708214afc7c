/*
 * Looks up heroes' skins in one dictionary that maps each hero asset to a collection of a default
 * skin and further ones. The public queries by hero go through one of the two FindCollection
 * overloads, which scan the entries in turn, and they log the missing id before giving an empty
 * result. The searches by skin go over the whole dictionary instead and log nothing.
 */
#include "gameplay/actors/skins.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void SkinData::Describe(Fields& fields) {
    fields("skinId", _skinId).Required().Unique("skins");
    fields("nameKey", _skinNameLocalizationKey);
    fields("descriptionKey", _skinDescriptionLocalizationKey);
    fields("animations", _animations).Required();
    fields("berserkAnimations", _berserkAnimations);
}

void SkinCollection::Describe(Fields& fields) {
    fields("defaultSkin", _defaultSkin).Required();
    fields("skins", _skins).Required();
}

void CharactersSkinRegistry::Describe(Fields& fields) {
    fields("skinsDictionary", _skinsDictionary);
}

AssetRef<SkinData> CharactersSkinRegistry::GetDefaultSkin(const HeroData& hero) const {
    // The found pointer leads into the dictionary itself, so it is used at once and not kept.
    if (const SkinCollection* collection = FindCollection(hero)) return collection->DefaultSkin();
    Log::Error("Default Skins Not Found: {0}", hero.CharacterId());
    return nullptr;
}

AssetRef<SkinData> CharactersSkinRegistry::GetDefaultSkin(const std::string& heroId) const {
    if (const SkinCollection* collection = FindCollection(heroId)) return collection->DefaultSkin();
    Log::Error("Default Skins Not Found: {0}", heroId);
    return nullptr;
}

std::vector<AssetRef<SkinData>> CharactersSkinRegistry::GetAvailableSkins(const HeroData& hero) const {
    if (const SkinCollection* collection = FindCollection(hero)) return collection->Skins();
    Log::Error("Skins Not Found: {0}", hero.CharacterId());
    // A hero with no skins beside the default gives the same empty list, so just the log tells the
    // two cases apart.
    return {};
}

std::vector<AssetRef<SkinData>> CharactersSkinRegistry::GetAvailableSkins(const std::string& heroId) const {
    if (const SkinCollection* collection = FindCollection(heroId)) return collection->Skins();
    Log::Error("Skins Not Found: {0}", heroId);
    return {};
}

bool CharactersSkinRegistry::IsDefaultSkin(const SkinData& skin) const {
    // Compared by id and not by asset, and across every hero's collection, so the caller need not
    // know whose skin it is.
    return std::ranges::any_of(
        _skinsDictionary, [&](const auto& entry) { return entry.second.DefaultSkin()->SkinId() == skin.SkinId(); });
}

AssetRef<SkinData> CharactersSkinRegistry::GetSkin(const std::string& skinId) const {
    for (const auto& [hero, collection] : _skinsDictionary) {
        // A hero's further skins are tried before the default, and the first match ends the
        // search. Nothing here tells which hero the skin belongs to.
        for (const AssetRef<SkinData> skin : collection.Skins())
            if (skin->SkinId() == skinId) return skin;
        if (collection.DefaultSkin()->SkinId() == skinId) return collection.DefaultSkin();
    }
    return nullptr;
}

const SkinCollection* CharactersSkinRegistry::FindCollection(const HeroData& hero) const {
    for (const auto& [asset, collection] : _skinsDictionary)
        if (asset.Get() == &hero) return &collection;
    return nullptr;
}

const SkinCollection* CharactersSkinRegistry::FindCollection(const std::string& heroId) const {
    for (const auto& [hero, collection] : _skinsDictionary)
        if (hero->CharacterId() == heroId) return &collection;
    return nullptr;
}

} // namespace dravelund

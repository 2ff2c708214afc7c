#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

#include <string>
#include <unordered_map>

namespace dravelund {
class AddressableSceneLoadingData;
class HeroData;
} // namespace dravelund

// A hero's comic, and the scene in which it plays. The comic's own type names clash with the records that hand it over.
namespace dravelund::comics {

// One hero's comic: the scene that plays it, and its name.
class ComicData : public Asset {
public:
    void Describe(Fields& fields) override;

    const AddressableSceneLoadingData& ComicSceneLoadingData() const { return *_comicSceneLoadingData; }
    const LocalizationKey& ComicNameKey() const { return _comicName; }
    std::string ComicName() const { return _comicName.GetString(); }

private:
    AssetRef<AddressableSceneLoadingData> _comicSceneLoadingData;
    LocalizationKey _comicName;
};

// Which hero has which comic.
class ComicRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    // Null for a hero without one. Two heroes with one id make the first call throw.
    AssetRef<ComicData> GetComicData(const HeroData& hero);
    bool IsInitialized() const { return _isInitialized; }

private:
    SerializedDictionary<AssetRef<HeroData>, AssetRef<ComicData>> _dictionary;
    std::unordered_map<std::string, AssetRef<ComicData>> _comicDictionary;
    bool _isInitialized = false;
};

} // namespace dravelund::comics

#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

#include <vector>

namespace dravelund {

class CharacterAnimations;
class HeroData;

// One look of a hero.
class SkinData : public Asset {
public:
    void Describe(Fields& fields) override;

    bool HasBerserkAnimations() const { return bool(BerserkAnimations); }

    std::string SkinId; // The save knows it by this.
    LocalizationKey SkinNameLocalizationKey;
    LocalizationKey SkinDescriptionLocalizationKey;
    AssetRef<CharacterAnimations> Animations;
    AssetRef<CharacterAnimations> BerserkAnimations;
};

struct SkinCollection {
    void Describe(Fields& fields);

    AssetRef<SkinData> DefaultSkin;
    std::vector<AssetRef<SkinData>> Skins; // Beside the default.
};

// Every hero's skins. Asking about a hero that it lacks logs an error and gives nothing.
class CharactersSkinRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<SkinData> GetDefaultSkin(const HeroData& hero) const;
    AssetRef<SkinData> GetDefaultSkin(const std::string& heroId) const;
    // Without the default skin, and whether the player owns them or not.
    std::vector<AssetRef<SkinData>> GetAvailableSkins(const HeroData& hero) const;
    std::vector<AssetRef<SkinData>> GetAvailableSkins(const std::string& heroId) const;

    bool IsDefaultSkin(const SkinData& skin) const;
    // Empty for an unknown id.
    AssetRef<SkinData> GetSkin(const std::string& skinId) const;

private:
    // The hero asset itself, not another of the same id.
    const SkinCollection* FindCollection(const HeroData& hero) const;
    // The first hero of that id.
    const SkinCollection* FindCollection(const std::string& heroId) const;

    SerializedDictionary<AssetRef<HeroData>, SkinCollection> _skinsDictionary;
};

} // namespace dravelund

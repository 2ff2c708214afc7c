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

    // The save knows it by this.
    const std::string& SkinId() const { return _skinId; }
    const LocalizationKey& SkinNameLocalizationKey() const { return _skinNameLocalizationKey; }
    const LocalizationKey& SkinDescriptionLocalizationKey() const { return _skinDescriptionLocalizationKey; }
    const AssetRef<CharacterAnimations>& Animations() const { return _animations; }
    bool HasBerserkAnimations() const { return bool(_berserkAnimations); }
    // For the massacre; may be empty.
    const AssetRef<CharacterAnimations>& BerserkAnimations() const { return _berserkAnimations; }

private:
    std::string _skinId;
    LocalizationKey _skinNameLocalizationKey;
    LocalizationKey _skinDescriptionLocalizationKey;
    AssetRef<CharacterAnimations> _animations;
    AssetRef<CharacterAnimations> _berserkAnimations;
};

class SkinCollection {
public:
    void Describe(Fields& fields);

    const AssetRef<SkinData>& DefaultSkin() const { return _defaultSkin; }
    // Beside the default.
    const std::vector<AssetRef<SkinData>>& Skins() const { return _skins; }

private:
    AssetRef<SkinData> _defaultSkin;
    std::vector<AssetRef<SkinData>> _skins;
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

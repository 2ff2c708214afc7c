#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/asset.h"
#include "shell/storage/save_content.h"

namespace dravelund {
namespace engine {
class ContainerBuilder;
class Fields;
} // namespace engine

class AchievementsSo;
class ArtefactsSo;
class CharactersPool;
class CharactersShopRegistry;
class CharactersSkinRegistry;
class DeceaseConfiguration;
class StatUpgradesPack;

// The save's view of the heroes, their skins, the achievements, the diseases and the artefacts.
class SaveContent final : public ISaveContent {
public:
    SaveContent(const CharactersShopRegistry& shop, const CharactersPool& heroesPool,
                const CharactersSkinRegistry& skins, const AchievementsSo& achievements,
                const DeceaseConfiguration& diseases, const ArtefactsSo& artefacts);

    std::vector<std::string> HeroIds() const override;
    std::vector<std::string> ShopHeroIds() const override;
    std::string DefaultSkinId(const std::string& heroId) const override;
    std::vector<std::string> SkinIds(const std::string& heroId) const override;
    SavedDisease FindDisease(const std::string& diseaseId) const override;
    std::optional<std::string> ArtefactIdNamed(const std::string& name) const override;
    void AddAchievementEntries(AchievementsData& data) const override;

private:
    const CharactersShopRegistry& _heroes;
    const CharactersPool& _heroesPool;
    const CharactersSkinRegistry& _charactersSkinRegistry;
    const AchievementsSo& _achievementsSo;
    const DeceaseConfiguration& _deceaseConfiguration;
    const ArtefactsSo& _artefactsSo;
};

// The six assets that the save's view is made from. The root scope holds them among its own fields, under these keys.
struct SaveContentAssets {
    void Describe(Fields& fields);
    // Each as an instance of its own type.
    void Register(ContainerBuilder& builder) const;

    AssetRef<dravelund::CharactersShopRegistry> CharactersShopRegistry;
    AssetRef<dravelund::CharactersPool> CharactersPool;
    AssetRef<dravelund::CharactersSkinRegistry> CharactersSkinRegistry;
    AssetRef<dravelund::AchievementsSo> AchievementsSo;
    AssetRef<dravelund::DeceaseConfiguration> DeceaseConfiguration;
    AssetRef<dravelund::ArtefactsSo> ArtefactsSo;
};

// Registers ISaveContent, made from the six assets that the container already holds.
void RegisterSaveContent(ContainerBuilder& builder);

// In place of the storage's own registration: the save, handed to the soul stats as it opens, so that they read and
// set their levels in it, and taken from them as it closes.
void RegisterStorageForSoulStats(ContainerBuilder& builder, const StatUpgradesPack& stats);

} // namespace dravelund

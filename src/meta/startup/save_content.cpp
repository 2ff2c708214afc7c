/*
 * Answers the save's questions about game content with ids instead of assets, and fills a save's
 * achievement data with the entries it lacks. The six assets are loaded through Describe, put in
 * the container by Register, and reach SaveContent through its constructor. The storage is built
 * on the resolved ISaveContent, so that registration must be in place before IStorageService is
 * resolved. Filling only adds what is absent, so progress already in the save is kept.
 */
#include "meta/startup/save_content.h"

#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/achievements/achievements_so.h"
#include "meta/diseases/decease_configuration.h"
#include "meta/hero/characters_shop_registry.h"
#include "shell/storage/records/achievement_records.h"
#include "shell/storage/storage_service.h"

#include <algorithm>

namespace dravelund {
namespace {

// A key already present keeps its value; overwriting it would wipe saved progress.
template <class Key, class Value>
void AddMissing(OrderedMap<Key, Value>& map, const Key& key) {
    if (!map.Contains(key)) map.Add(key, Value());
}

// A null achievement adds nothing, so callers can pass an optional one straight in. With
// thresholds 10 and 50 in the content and 10 already saved, only 50 is added and the value stored
// for 10 stays.
void AddParts(ReceivedParts& parts, AssetRef<ThresholdAchievementData> achievement) {
    if (!achievement) return;
    for (const auto& [threshold, part] : achievement->Parts)
        AddMissing(parts, threshold);
}

// An entry that is already there does not get the parts that were added since.
template <class Record>
void AddEntry(OrderedMap<std::string, Record>& entries, const std::string& id,
              AssetRef<ThresholdAchievementData> achievement) {
    // Indexing creates the entry before AddParts runs, so the id is present afterwards even if
    // there were no parts to add.
    if (!entries.Contains(id)) AddParts(entries[id].Parts, achievement);
}

} // namespace

// Only references are kept, so the six assets must outlive this object.
SaveContent::SaveContent(const CharactersShopRegistry& shop, const CharactersPool& heroesPool,
                         const CharactersSkinRegistry& skins, const AchievementsSo& achievements,
                         const DeceaseConfiguration& diseases, const ArtefactsSo& artefacts)
    : _heroes(shop),
      _heroesPool(heroesPool),
      _charactersSkinRegistry(skins),
      _achievementsSo(achievements),
      _deceaseConfiguration(diseases),
      _artefactsSo(artefacts) {}

// Walks the pool in its own order. ShopHeroIds walks the shop's registry instead, and nothing here
// requires the two lists to match.
std::vector<std::string> SaveContent::HeroIds() const {
    std::vector<std::string> ids;
    ids.reserve(_heroesPool.Characters().size());
    for (const AssetRef<HeroData> hero : _heroesPool.Characters())
        ids.push_back(hero->CharacterId());
    return ids;
}

std::vector<std::string> SaveContent::ShopHeroIds() const {
    std::vector<std::string> ids;
    ids.reserve(_heroes.Characters().size());
    for (const auto& [hero, offer] : _heroes.Characters())
        ids.push_back(hero->CharacterId());
    return ids;
}

// A hero without a default skin gives an empty id, not an error, so callers must allow for an
// empty string.
std::string SaveContent::DefaultSkinId(const std::string& heroId) const {
    const AssetRef<SkinData> skin = _charactersSkinRegistry.GetDefaultSkin(heroId);
    return skin ? skin->SkinId() : std::string();
}

// Every skin of the hero: the registry keeps its default apart from the others.
std::vector<std::string> SaveContent::SkinIds(const std::string& heroId) const {
    std::vector<std::string> ids;
    // A missing default is left out, so the first id is the default only when the hero has one.
    if (const AssetRef<SkinData> standard = _charactersSkinRegistry.GetDefaultSkin(heroId))
        ids.push_back(standard->SkinId());
    for (const AssetRef<SkinData> skin : _charactersSkinRegistry.GetAvailableSkins(heroId))
        ids.push_back(skin->SkinId());
    return ids;
}

// The configuration's assets are loaded with it and stay for as long as the application, so a configured disease is
// never found unloaded here.
SavedDisease SaveContent::FindDisease(const std::string& diseaseId) const {
    return _deceaseConfiguration.Find(diseaseId) ? SavedDisease::Loaded : SavedDisease::NotConfigured;
}

std::optional<std::string> SaveContent::ArtefactIdNamed(const std::string& name) const {
    const auto& artefacts = _artefactsSo.GetArtefacts();
    // The match is on the asset's name, not on its artefact id. If two artefacts share a name, the
    // first in the list wins.
    const auto artefact = std::ranges::find(artefacts, name, &Asset::Name);
    if (artefact == artefacts.end()) return std::nullopt;
    return (*artefact)->ArtefactId();
}

// Running this again with the same achievements changes nothing, because each step skips the keys
// it finds.
void SaveContent::AddAchievementEntries(AchievementsData& data) const {
    const AchievementsSo& achievements = _achievementsSo;
    // Here the thresholds are checked one by one on every call, so parts added to the content
    // later do reach an existing save, unlike those that go through AddEntry.
    AddParts(data.KillAnyEnemyAchievementStorageData.Parts, achievements.KillAnyEnemyAchievement());
    for (const auto& achievement : achievements.KillEnemyAchievements())
        AddEntry(data.KillEnemyAchievementsStorageData, achievement->EnemyId(), achievement);
    // Bosses share the map with ordinary enemies. If an id is in both lists, the loop above has
    // already made the entry and the boss's parts are not added.
    for (const auto& achievement : achievements.KillBossAchievementsData())
        AddEntry(data.KillEnemyAchievementsStorageData, achievement->EnemyId(), achievement);
    for (const auto& achievement : achievements.CompleteStageAchievements())
        AddEntry(data.CompleteStageAchievementsStorageData, achievement->HeroId(), achievement);
    for (const auto& achievement : achievements.HeroLevelAchievements())
        AddEntry(data.HeroLevelAchievementsStorageData, achievement->HeroId(), achievement);

    // This achievement is optional, as is the one for upgrading all abilities; without it no enemy
    // is entered.
    if (const auto killAll = achievements.KillAllEnemiesAchievementData())
        for (const auto& enemy : killAll->TargetEnemies())
            AddMissing(data.KillAllEnemiesAchievementStorageData.KilledEnemyDictionary, enemy->CharacterId());
    for (const auto& achievement : achievements.AbilityAchievementsData())
        AddMissing(data.AbilityLevelAchievementsStorageData, achievement->AbilityId());
    if (const auto upgradeAll = achievements.UpgradeAllAbilitiesAchievementData())
        for (const auto& ability : upgradeAll->Abilities())
            AddMissing(data.UpgradeAllAbilitiesAchievementStorageData.UpgradeDictionary, ability->AbilityId());
    AddParts(data.MetaUpgradeAchievementStorageData.Parts, achievements.MetaUpgradeAchievementData());
}

// All six are required because Register dereferences them without a check.
void SaveContentAssets::Describe(Fields& fields) {
    fields("charactersShopRegistry", CharactersShopRegistry).Required();
    fields("charactersPool", CharactersPool).Required();
    fields("charactersSkinRegistry", CharactersSkinRegistry).Required();
    fields("achievementsSo", AchievementsSo).Required();
    fields("deceaseConfiguration", DeceaseConfiguration).Required();
    fields("artefactsSo", ArtefactsSo).Required();
}

// Call this only after the assets have loaded. The container is given the loaded objects
// themselves, under the types that SaveContent's constructor takes.
void SaveContentAssets::Register(ContainerBuilder& builder) const {
    builder.RegisterInstance(*CharactersShopRegistry);
    builder.RegisterInstance(*CharactersPool);
    builder.RegisterInstance(*CharactersSkinRegistry);
    builder.RegisterInstance(*AchievementsSo);
    builder.RegisterInstance(*DeceaseConfiguration);
    builder.RegisterInstance(*ArtefactsSo);
}

void RegisterSaveContent(ContainerBuilder& builder) {
    builder.Register<ISaveContent, SaveContent>();
}

void RegisterStorageForSoulStats(ContainerBuilder& builder, const StatUpgradesPack& stats) {
    // The factory and the deleter both hold the stats by reference, so the stats must outlive the
    // storage made here.
    builder.RegisterMadeBy<IStorageService>([&stats](Container& services) {
        // The shared pointer is built from a raw new because make_shared cannot take a custom
        // deleter.
        const std::shared_ptr<StorageService> storage(new StorageService(services.Resolve<ISaveContent>()),
                                                      [&stats](const StorageService* closed) {
                                                          // Must come before the delete, or the stats would be
                                                          // left with a reference to a destroyed storage.
                                                          stats.ForgetStorage(*closed);
                                                          delete closed;
                                                      });
        // The stats get the storage before it is returned, so whoever resolves it finds the two
        // already connected.
        stats.SetStorage(*storage);
        return storage;
    });
}

} // namespace dravelund

/*
 * Answers which heroes and skins the player has and which are selected, working straight on the
 * save record. The constructor brings the record in line with the content: it repairs the
 * selection, adds a record for each shop hero that lacks one, and then fills in default skins.
 * Skin changes apply to the hero selected at that moment, so the hero has to be selected first.
 */
#include "app/storage/providers/heroes_provider.h"

#include "app/storage/wallet/characters_shop_registry.h"
#include "engine/base/log.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"

namespace dravelund {

HeroesProvider::HeroesProvider(HeroesData& data, const CharactersShopRegistry& shop, const CharactersPool& heroesPool,
                               const CharactersSkinRegistry& charactersSkinRegistry)
    : _data(data), _heroesPool(heroesPool), _charactersSkinRegistry(charactersSkinRegistry) {
    // Comes before the loop below, so a selected hero who has no record yet is replaced by the
    // first of the pool.
    RepairSelection();
    for (const auto& [hero, offer] : shop.Characters)
        if (!HeroDataExists(hero->CharacterId)) _data.Heroes.Add(hero->CharacterId, {});
    // Comes last so that the records just added get a skin too.
    SelectDefaultSkins();
}

void HeroesProvider::RepairSelection() {
    const std::string& selected = SelectedHeroId();
    // HeroDataExists is needed beside IsUnlocked, which gives true for a hero without a record.
    if (_heroesPool.Find(selected) && HeroDataExists(selected) && IsUnlocked(selected)) return;
    if (_heroesPool.Characters.empty()) throw Error("There is no hero to select");
    SetSelectedHeroId(_heroesPool.Characters.front()->CharacterId);
}

void HeroesProvider::SelectDefaultSkins() {
    for (auto& [heroId, hero] : _data.Heroes) {
        std::string& skinId = hero.SkinCollectionData.SelectedSkinId;
        if (!skinId.empty()) continue;
        // A hero without a default skin keeps the empty id.
        if (const AssetRef<SkinData> skin = _charactersSkinRegistry.GetDefaultSkin(heroId)) skinId = skin->SkinId;
    }
}

HeroStorageData* HeroesProvider::GetHeroData(const std::string& heroId) const {
    HeroStorageData* hero = _data.Heroes.Find(heroId);
    if (!hero) Log::Error("HeroStorageData is missing for {0}", heroId);
    return hero;
}

// A hero without a record counts as unlocked here, while GetUnlockedHeroes logs an error and
// leaves that hero out.
bool HeroesProvider::IsUnlocked(const std::string& heroId) const {
    const HeroStorageData* hero = _data.Heroes.Find(heroId);
    return !hero || hero->IsUnlocked;
}

bool HeroesProvider::IsUltimateUnlocked(const std::string& heroId) const {
    const HeroStorageData* hero = _data.Heroes.Find(heroId);
    return !hero || hero->IsUltimateUnlocked;
}

std::vector<AssetRef<HeroData>> HeroesProvider::GetUnlockedHeroes() const {
    std::vector<AssetRef<HeroData>> unlocked;
    for (const AssetRef<HeroData> hero : _heroesPool.Characters)
        if (const HeroStorageData* record = GetHeroData(hero->CharacterId); record && record->IsUnlocked)
            unlocked.push_back(hero);
    return unlocked;
}

// Looks through the skins of all heroes, not just the selected one.
bool HeroesProvider::CheckUnlockedSkin(const std::string& skinId) const {
    return std::ranges::any_of(_data.Heroes, [&](const auto& hero) {
        return std::ranges::count(hero.second.SkinCollectionData.AvailableSkins, skinId) > 0;
    });
}

bool HeroesProvider::CheckSelectedSkin(const std::string& skinId) const {
    return std::ranges::any_of(
        _data.Heroes, [&](const auto& hero) { return hero.second.SkinCollectionData.SelectedSkinId == skinId; });
}

// The test is whether the registry lists the skin for the selected hero. Whether the player owns
// it is a question for CheckUnlockedSkin.
void HeroesProvider::SetSelectedSkin(const std::string& skinId) {
    const auto skins = _charactersSkinRegistry.GetAvailableSkins(SelectedHeroId());
    if (std::ranges::count(skins, skinId, &SkinData::SkinId) > 0)
        SkinsOf(SelectedHeroId()).SelectedSkinId = skinId;
    else
        Log::Error("Hero dont have this skin: {0}", skinId);
}

void HeroesProvider::SetUnlockedSkin(const std::string& skinId) {
    std::vector<std::string>& owned = SkinsOf(SelectedHeroId()).AvailableSkins;
    if (std::ranges::count(owned, skinId) == 0) owned.push_back(skinId);
}

} // namespace dravelund
